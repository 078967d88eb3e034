// The page reads a script's and a state's numbers with its own C library
// (its C++ library has no floating-point from_chars): it must read every
// text as the desktop does, bit for bit, and refuse the same texts.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";

// The texts with the desktop's readings, from the check built natively, and
// the page's readings of them, from the same check built for the page.
const desktop_program = process.env.ALIENBALL_DECIMAL_TEXTS
    ?? new URL("../../build/decimal_texts", import.meta.url).pathname;
const page_program = process.env.ALIENBALL_PAGE_DECIMAL_READING
    ?? new URL("../../build-web/decimal-reading.js", import.meta.url).pathname;

test("the page reads every number as the desktop does", () => {
    const lines = execFileSync(desktop_program, { maxBuffer: 1 << 28 }).toString().trimEnd().split("\n");
    const texts = lines.map((line) => line.slice(0, line.lastIndexOf("\t")));
    const desktop = lines.map((line) => line.slice(line.lastIndexOf("\t") + 1));
    const page = execFileSync(process.execPath, [page_program], { input: texts.join("\n") + "\n", maxBuffer: 1 << 28 })
        .toString().trimEnd().split("\n");
    assert.equal(page.length, texts.length);
    assert.ok(desktop.includes("none") && desktop.filter((bits) => bits !== "none").length > texts.length / 2);
    for (let i = 0; i < texts.length; ++i)
        assert.equal(page[i], desktop[i], texts[i]);
});
