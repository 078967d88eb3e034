// The formation as the desktop shows it at a device pixel ratio, and the
// check that a canvas of the page shows the same, pixel for pixel.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

import { twips_per_pixel } from "./session.js";

// The desktop's decoding of assets/alien.jpg (libjpeg-turbo, accurate
// integer transform), 30 × 30 RGB; taken from that very file.
export const alien_pixels = readFileSync(new URL("alien-pixels.rgb", import.meta.url));
export const alien_side = 30;

// The desktop's saucer drawing at a side, from the C++ drawing code built
// natively (saucer_pixels.cpp).
const saucer_program = process.env.ALIENBALL_SAUCER_PIXELS
    ?? new URL("../../build/saucer_pixels", import.meta.url).pathname;
export function drawn_saucer(side) {
    return execFileSync(saucer_program, [String(side)], { maxBuffer: side * side * 3 + 1 });
}

// What the desktop shows in an alien's box at a device pixel ratio: at 1 the
// JPEG, decoded; at any other the drawing at 30 × ratio pixels, rounded.
export function saucer_at_ratio(ratio) {
    if (ratio === 1)
        return { side: alien_side, pixels: alien_pixels };
    const side = Math.max(1, Math.round(alien_side * ratio + 1e-9));
    return { side, pixels: drawn_saucer(side) };
}

// Where each alien stands when a wave begins (twips), as Form1 places them.
const alien_start = [
    [360, 360], [1800, 360], [3240, 360], [4680, 360], [6120, 360], [7560, 360],
    [1080, 1080], [2520, 1080], [3960, 1080], [5400, 1080], [6840, 1080],
    [360, 1800], [1800, 1800], [3240, 1800], [4680, 1800], [6120, 1800], [7560, 1800],
    [1080, 2520], [2520, 2520], [3960, 2520], [5400, 2520], [6840, 2520],
    [360, 3240], [1800, 3240], [3240, 3240], [4680, 3240], [6120, 3240], [7560, 3240],
];
const alien_box = 495 / twips_per_pixel;
export const button_face = [0xc0, 0xc0, 0xc0];
export const black = [0, 0, 0];

// Every alien of a wave that has marched `step` twips right: its sunken box,
// and inside it the saucer one device pixel for each of its own, from the
// inside's top-left device pixel and cut at the box's edges, never resampled.
export function check_formation(canvas, ratio, saucer, step) {
    const device = (css) => Math.round(css * ratio);
    for (const [index, [left, top]] of alien_start.entries()) {
        const x = (left + step) / twips_per_pixel;
        const y = top / twips_per_pixel;
        const middle = device(x + alien_box / 2);
        const where = `alien ${index}, ${step} twips on`;
        assert.deepEqual(canvas.at(middle, device(y)), [0x80, 0x80, 0x80], `${where}: outer shadow`);
        assert.deepEqual(canvas.at(middle, device(y + 1)), [0x40, 0x40, 0x40], `${where}: inner shadow`);
        assert.deepEqual(canvas.at(middle, device(y + alien_box) - 1), [0xff, 0xff, 0xff], `${where}: outer highlight`);
        assert.deepEqual(canvas.at(middle, device(y + alien_box - 1) - 1), [0xdf, 0xdf, 0xdf],
            `${where}: inner light`);
        const inside_left = device(x + 2);
        const inside_top = device(y + 2);
        const inside_right = device(x + alien_box - 2);
        const inside_bottom = device(y + alien_box - 2);
        for (let row = inside_top; row < inside_bottom; ++row) {
            for (let column = inside_left; column < inside_right; ++column) {
                const picture_x = column - inside_left;
                const picture_y = row - inside_top;
                const at = (picture_y * saucer.side + picture_x) * 3;
                const expected = picture_x < saucer.side && picture_y < saucer.side
                    ? [...saucer.pixels.subarray(at, at + 3)]
                    : button_face;
                const actual = canvas.at(column, row);
                if (actual[0] !== expected[0] || actual[1] !== expected[1] || actual[2] !== expected[2])
                    assert.deepEqual(actual, expected, `${where}: device pixel ${column}, ${row}`);
            }
        }
        // Right of and below the inside: the box's light edge, not the saucer.
        assert.deepEqual(canvas.at(inside_right, inside_top), [0xdf, 0xdf, 0xdf], `${where}: inner light right`);
        assert.deepEqual(canvas.at(inside_left, inside_bottom), [0xdf, 0xdf, 0xdf], `${where}: inner light below`);
    }
}
