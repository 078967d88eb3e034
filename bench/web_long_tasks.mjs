// The page's start-up on a phone-class CPU: the main thread's tasks from
// navigation to the one that paints the first frame, with the CPU slowed
// 4x as Lighthouse's mobile preset has it, read from a Chromium trace. Each
// task over 50 ms is named by what ran in it, longest first: the HTML
// parsed, a script compiled or run (by its file), the module's functions
// compiled, a timer, an animation frame, style, layout and paint, garbage
// collection. Loads the page RUNS times in fresh tabs, the cache and the
// service worker off, and prints the long tasks of each load; with FLOOR,
// the floor page (bench/web-floor) too, alternately, for the browser's own
// share. The task that commits the navigation (the browser's: it creates
// the document and its JavaScript context before any of the page's bytes
// run, and the floor page has it as well) is shown apart; every other task
// counts, and the script exits 1 if one is over 50 ms.
//   node bench/web_long_tasks.mjs SITE RUNS [RATE [FLOOR]]
import { loadavg } from "node:os";

import { launch_browser, serve } from "../tests/web/harness.js";

const [site_folder, runs_text, rate_text, floor_folder] = process.argv.slice(2);
const runs = Number(runs_text);
const slow_down = Number(rate_text ?? 4);
const long_task_ms = 50;

const categories = ["devtools.timeline", "disabled-by-default-devtools.timeline", "toplevel", "v8", "v8.execute",
    "blink.user_timing", "loading", "disabled-by-default-v8.compile", "v8.wasm", "disabled-by-default-v8.gc"];

// A trace event's share of a task, named for a reader: which file a script
// came from, what the browser did.
function describe(event) {
    const data = event.args?.data ?? event.args?.beginData ?? {};
    const file = (data.url ?? data.fileName ?? "").replace(/^.*\//, "").replace(/\?.*$/, "");
    switch (event.name) {
    case "ParseHTML":
        return "parsing the HTML";
    case "DocumentLoader::CommitNavigation":
        return "committing the navigation";
    case "LocalWindowProxy::Initialize":
        return "creating a JavaScript context";
    case "V8.CompileCode":
    case "V8.CompileLazy":
        return "compiling scripts' functions";
    case "wasm.CompileLazy":
        return "compiling the module's functions at their first call";
    case "Commit":
        return "handing the frame to the compositor";
    case "EvaluateScript":
        return `running ${file || "a script"}`;
    case "v8.compile":
    case "v8.compileModule":
        return `compiling ${file || "a script"}`;
    case "FunctionCall":
        return `calling ${data.functionName || "a function"} (${file || "?"})`;
    case "TimerFire":
        return "a timer";
    case "FireAnimationFrame":
        return "an animation frame";
    case "EventDispatch":
        return `the ${data.type ?? ""} event`;
    case "RunMicrotasks":
    case "v8.runMicrotasks":
        return "promise callbacks";
    case "UpdateLayoutTree":
    case "RecalculateStyles":
        return "style";
    case "Layout":
        return "layout";
    case "Paint":
    case "PaintImage":
    case "CompositeLayers":
    case "UpdateLayer":
    case "UpdateLayerTree":
    case "Layerize":
    case "PrePaint":
        return "paint";
    case "MajorGC":
    case "MinorGC":
    case "V8.GC_SCAVENGER":
    case "V8.GC_MARK_COMPACTOR":
    case "BlinkGC.AtomicPhase":
        return "garbage collection";
    case "ResourceReceivedData":
    case "ResourceFinish":
    case "ResourceReceiveResponse":
        return `receiving ${file || "a file"}`;
    default:
        if (event.name.startsWith("wasm") || event.name.startsWith("v8.wasm"))
            return `WebAssembly: ${event.name}`;
        return null;
    }
}

// The named work inside a task, each event's time less that of the named
// events inside it, summed by name, longest first.
function breakdown(task, events) {
    const inside = events.filter((event) => event !== task && event.ph === "X" && event.ts >= task.ts
        && event.ts + (event.dur ?? 0) <= task.ts + task.dur && describe(event) !== null)
        .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const named = new Map();
    const open = [];
    for (const event of inside) {
        while (open.length > 0 && open[open.length - 1].end <= event.ts)
            open.pop();
        const parent = open[open.length - 1];
        if (parent)
            parent.self -= event.dur;
        const entry = { name: describe(event), self: event.dur, end: event.ts + event.dur };
        open.push(entry);
        named.set(entry, true);
    }
    const by_name = new Map();
    let accounted = 0;
    for (const entry of named.keys()) {
        by_name.set(entry.name, (by_name.get(entry.name) ?? 0) + entry.self);
        accounted += entry.self;
    }
    by_name.set("the browser's own work", task.dur - accounted);
    return [...by_name].filter(([, time]) => time >= 1000).sort((a, b) => b[1] - a[1]);
}

// The renderer main thread of the page's own frame, as Lighthouse finds it.
function main_thread(events) {
    // The page's own process and thread.
    const started = events.find((event) => event.name === "TracingStartedInBrowser");
    const frame = started.args.data.frames.find((each) => !each.parent);
    const thread = events.find((event) => event.ph === "M" && event.name === "thread_name"
        && event.pid === frame.processId && event.args.name === "CrRendererMain");
    return { pid: frame.processId, tid: thread.tid };
}

async function load_once(browser, site) {
    const tab = await browser.newPage();
    await tab.setCacheEnabled(false);
    await tab.setBypassServiceWorker(true);
    const session = await tab.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: slow_down });
    await tab.tracing.start({ categories });
    await tab.goto(site.url);
    await tab.waitForFunction(() => performance.getEntriesByName("alienball-first-frame").length > 0,
        { timeout: 60000 });
    const events = JSON.parse(Buffer.from(await tab.tracing.stop()).toString()).traceEvents;
    await tab.close();
    const { pid, tid } = main_thread(events);
    const own = events.filter((event) => event.pid === pid && event.tid === tid);
    const navigation = own.find((event) => event.name === "navigationStart");
    const first_frame = own.find((event) => event.name === "alienball-first-frame");
    // What comes after the first frame is play (bench/web-frames).
    const tasks = own.filter((event) => event.name === "RunTask" && event.ph === "X"
        && event.ts + event.dur >= navigation.ts && event.ts <= first_frame.ts);
    const commits = own.filter((event) => event.name === "DocumentLoader::CommitNavigation");
    const is_commit = (task) => commits.some((commit) => commit.ts >= task.ts && commit.ts <= task.ts + task.dur);
    const long = tasks.filter((task) => task.dur > long_task_ms * 1000).map((task) => ({
        at: (task.ts - navigation.ts) / 1000,
        duration: task.dur / 1000,
        commit: is_commit(task),
        work: breakdown(task, own),
    }));
    const longest = Math.max(0, ...tasks.filter((task) => !is_commit(task)).map((task) => task.dur / 1000));
    return { first_frame: (first_frame.ts - navigation.ts) / 1000, tasks: tasks.length, long, longest };
}

function report(name, run, load) {
    const counted = load.long.filter((task) => !task.commit);
    const blocking = counted.reduce((sum, task) => sum + task.duration - long_task_ms, 0);
    console.log(`${name} load ${run}: first frame at ${load.first_frame.toFixed(0)} ms, ${load.tasks} tasks, `
        + `${counted.length} over ${long_task_ms} ms after the navigation's (blocking ${blocking.toFixed(0)} ms), `
        + `the longest ${load.longest.toFixed(0)} ms`);
    for (const task of load.long) {
        const work = task.work.map(([what, time]) => `${what} ${(time / 1000).toFixed(0)} ms`).join(", ");
        console.log(`  at ${task.at.toFixed(0)} ms, ${task.duration.toFixed(0)} ms`
            + `${task.commit ? " (the navigation's, not counted)" : ""}: ${work}`);
    }
    return load.longest;
}

const sites = [["page", await serve(site_folder)]];
if (floor_folder)
    sites.push(["floor", await serve(floor_folder)]);
const browser = await launch_browser();
const worst = { page: 0, floor: 0 };
try {
    // One load each, not counted, warms the browser itself.
    for (const [, site] of sites)
        await load_once(browser.browser, site);
    for (let run = 1; run <= runs; ++run) {
        for (const [name, site] of sites)
            worst[name] = Math.max(worst[name], report(name, run, await load_once(browser.browser, site)));
    }
} finally {
    await browser.close();
    for (const [, site] of sites)
        site.server.close();
}
const ok = worst.page <= long_task_ms;
if (floor_folder)
    console.log(`the floor page's longest task after the navigation's: ${worst.floor.toFixed(0)} ms`);
console.log(`longest start-up task at ${slow_down}x slow-down, after the navigation's: ${worst.page.toFixed(0)} ms `
    + `(target <= ${long_task_ms} ms) ${ok ? "PASS" : "MISS"}; load average ${loadavg()[0].toFixed(1)}`);
process.exit(ok ? 0 : 1);
