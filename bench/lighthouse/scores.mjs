// Lighthouse's scores of the served page with its mobile preset (a phone's
// screen, a slow network and a CPU slowed four times, all simulated), run
// in Debian's chromium. Prints each category's score and what failed in it;
// exits 1 if a target is missed.
//   node bench/lighthouse/scores.mjs URL
import { launch } from "chrome-launcher";
import lighthouse from "lighthouse";

// On a quiet machine; beside two busy loops the page is to keep 0.9.
const targets = { performance: 0.98, accessibility: 1, "best-practices": 1, seo: 1 };

const [url] = process.argv.slice(2);
const chrome = await launch({
    chromePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
let result;
try {
    result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" });
} finally {
    await chrome.kill();
}
const { categories, audits } = result.lhr;
let met = true;
for (const [name, target] of Object.entries(targets)) {
    const score = categories[name].score;
    met &&= score >= target;
    console.log(`${name.padEnd(15)} ${score.toFixed(2)} (target >= ${target}) ${score >= target ? "PASS" : "MISS"}`);
    for (const reference of categories[name].auditRefs) {
        const audit = audits[reference.id];
        if (reference.weight > 0 && audit.score !== null && audit.score < 1)
            console.log(`    ${audit.id}: ${audit.score} ${audit.displayValue ?? ""}`);
    }
}
for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index",
    "cumulative-layout-shift"])
    console.log(`${id.padEnd(26)} ${audits[id].displayValue}`);
process.exit(met ? 0 : 1);
