// Writes the page's service worker from its template: the list of the
// page's files, each with its SHA-256 as the integrity the worker fetches
// it with, and a cache name drawn from all of them.
//   node make_service_worker.mjs TEMPLATE SITE_FOLDER FILE...
// writes SITE_FOLDER/service-worker.js; FILE names a file in SITE_FOLDER.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [template, site, ...names] = process.argv.slice(2);
if (!template || !site || names.length === 0) {
    console.error("usage: node make_service_worker.mjs TEMPLATE SITE_FOLDER FILE...");
    process.exit(2);
}
const content = createHash("sha256");
const files = [];
for (const name of [...names].sort()) {
    const bytes = readFileSync(join(site, name));
    const integrity = "sha256-" + createHash("sha256").update(bytes).digest("base64");
    content.update(name + "\0" + integrity + "\0");
    files.push([name, integrity]);
    // The page's own address is its index.
    if (name === "index.html")
        files.push(["./", integrity]);
}
const worker = readFileSync(template, "utf8")
    .replace("@CONTENT_HASH@", content.digest("hex").slice(0, 16))
    .replace("@FILES@", "[\n" + files.map((file) => "    " + JSON.stringify(file)).join(",\n") + ",\n]");
writeFileSync(join(site, "service-worker.js"), worker);
