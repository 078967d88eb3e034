// Writes the page's index.html with each address of a file the build makes
// (page.js, alienball.js, alienball.wasm) followed by "?v=" and the start of
// the file's SHA-256: a server may let browsers keep such an address for
// good (scripts/serve-web does), since a new build gives a new one, and a
// page never mixes the files of two builds. A file given as NAME=PATH is
// written into the page instead, as a data: address in place of "NAME" (the
// alien's picture, which index.html loads while the module compiles).
//   node version_addresses.mjs INDEX_HTML SITE_FOLDER FILE...
// writes SITE_FOLDER/index.html; FILE names a file in SITE_FOLDER.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { extname, join } from "node:path";

const [source, site, ...names] = process.argv.slice(2);
if (!source || !site || names.length === 0) {
    console.error("usage: node version_addresses.mjs INDEX_HTML SITE_FOLDER FILE...");
    process.exit(2);
}
let page = readFileSync(source, "utf8");
const data_types = { ".jpg": "image/jpeg" };
for (const name of names) {
    if (name.includes("=")) {
        const placeholder = name.slice(0, name.indexOf("="));
        const path = name.slice(name.indexOf("=") + 1);
        const address = `"${placeholder}"`;
        if (!page.includes(address)) {
            console.error(`version_addresses: index.html has no ${address}`);
            process.exit(1);
        }
        const type = data_types[extname(path)] ?? "application/octet-stream";
        page = page.replaceAll(address, `"data:${type};base64,${readFileSync(path).toString("base64")}"`);
        continue;
    }
    const version = createHash("sha256").update(readFileSync(join(site, name))).digest("hex").slice(0, 16);
    const address = `href="${name}"`;
    const script = `src="${name}"`;
    if (!page.includes(address) && !page.includes(script)) {
        console.error(`version_addresses: index.html does not load ${name}`);
        process.exit(1);
    }
    page = page.replaceAll(address, `href="${name}?v=${version}"`).replaceAll(script, `src="${name}?v=${version}"`);
}
writeFileSync(join(site, "index.html"), page);
