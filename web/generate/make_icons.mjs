// Writes the page's icons, as the desktop's make_icons does: the saucer
// drawn at the largest whole multiple of its own 30 pixels that fits,
// centred on a transparent square, so it stays crisp; PNG, 8-bit RGBA.
//   node make_icons.mjs SAUCER_MODULE OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/icon-SIZE.png; SAUCER_MODULE is saucer_rgb.js.
import { createRequire } from "node:module";
import { writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { deflateSync } from "node:zlib";

const saucer_side = 30;

const crc_table = Array.from({ length: 256 }, (_, byte) => {
    let crc = byte;
    for (let bit = 0; bit < 8; ++bit)
        crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    return crc >>> 0;
});

function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes)
        crc = crc_table[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const typed = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, crc]);
}

// RGBA rows, `size` pixels a side, as a PNG file.
function png(rgba, size) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(size, 0);
    header.writeUInt32BE(size, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const rows = Buffer.alloc(size * (size * 4 + 1));
    for (let row = 0; row < size; ++row)
        rows.set(rgba.subarray(row * size * 4, (row + 1) * size * 4), row * (size * 4 + 1) + 1);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
        chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

function icon(module, size) {
    const side = Math.max(1, Math.floor(size / saucer_side)) * saucer_side;
    const at = module._saucer_rgb(side);
    const rgb = module.HEAPU8.slice(at, at + side * side * 3);
    module._free(at);
    const rgba = Buffer.alloc(size * size * 4);
    const offset = Math.floor((size - side) / 2);
    for (let y = 0; y < side; ++y) {
        for (let x = 0; x < side; ++x) {
            const from = (y * side + x) * 3;
            const to = ((y + offset) * size + x + offset) * 4;
            rgba.set([rgb[from], rgb[from + 1], rgb[from + 2], 255], to);
        }
    }
    return png(rgba, size);
}

const [module_path, folder, ...sizes] = process.argv.slice(2);
if (!module_path || !folder || sizes.length === 0) {
    console.error("usage: node make_icons.mjs SAUCER_MODULE OUTPUT_FOLDER SIZE...");
    process.exit(2);
}
const module = await createRequire(import.meta.url)(resolve(module_path))();
for (const size of sizes.map(Number))
    writeFileSync(join(folder, `icon-${size}.png`), icon(module, size));
