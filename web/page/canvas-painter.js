// Draws what the game's view says a window shows on the window's canvas:
// rectangles and pictures on whole device pixels, ellipses and text
// antialiased. The module calls it item by item (PageBridge.cpp), a frame
// at a time.
export class CanvasPainter {
    // `resized(canvas, ratio)` hears of a backing store given a new size;
    // `described(id, reading)` of a window's texts in reading order;
    // `picture(jpeg, side)` gives the canvas holding a picture's pixels.
    constructor({ resized, described, picture }) {
        this.resized = resized;
        this.described = described;
        this.picture = picture;
        this.canvas = null;
        this.context = null;
    }

    // Everything is drawn in device pixels under one identity transform:
    // changing the transform for each shape costs more than all the drawing
    // of a frame.
    begin_frame(id, width, height, ratio) {
        const canvas = document.getElementById(id);
        if (canvas.width !== width || canvas.height !== height || canvas.dataset.ratio !== String(ratio)) {
            canvas.width = width;
            canvas.height = height;
            this.resized(canvas, ratio);
        }
        this.canvas = canvas;
        this.context = canvas.getContext("2d");
        this.context.setTransform(1, 0, 0, 1, 0, 0);
    }

    fill_rect(left, top, width, height, rgb) {
        this.context.fillStyle = css_color(rgb);
        this.context.fillRect(left, top, width, height);
    }

    fill_ellipse(x, y, radius_x, radius_y, rgb, outline) {
        const context = this.context;
        context.beginPath();
        context.ellipse(x, y, radius_x, radius_y, 0, 0, 2 * Math.PI);
        context.fillStyle = css_color(rgb);
        context.fill();
        if (outline > 0) {
            context.lineWidth = outline;
            context.strokeStyle = "#000000";
            context.stroke();
        }
    }

    // The words wrapped at the box's width, and cut by its edges.
    draw_text(x, y, w, h, text, families, size) {
        const context = this.context;
        context.save();
        context.beginPath();
        context.rect(x, y, w, h);
        context.clip();
        context.font = size + "px " + families;
        context.fillStyle = "#000000";
        context.textBaseline = "alphabetic";
        const metrics = context.measureText("Hg");
        const ascent = metrics.fontBoundingBoxAscent;
        const line_height = ascent + metrics.fontBoundingBoxDescent;
        let line = "";
        let top = y;
        for (const word of text.split(" ")) {
            const longer = line === "" ? word : line + " " + word;
            if (line !== "" && context.measureText(longer).width > w) {
                context.fillText(line, x, top + ascent);
                top += line_height;
                line = word;
            } else {
                line = longer;
            }
        }
        context.fillText(line, x, top + ascent);
        context.restore();
    }

    // The box's edges cut the picture as a source rectangle: no clip path.
    draw_picture(jpeg, side, left, top, w, h) {
        const image = this.picture(jpeg, side);
        const width = Math.min(image.width, w);
        const height = Math.min(image.height, h);
        if (width > 0 && height > 0) {
            this.context.imageSmoothingEnabled = false;
            this.context.drawImage(image, 0, 0, width, height, left, top, width, height);
        }
    }

    // The canvas's texts: as its label in design order, and in the order a
    // player reads them as the window's text for screen readers.
    describe(text, reading) {
        const canvas = this.canvas;
        if (canvas.getAttribute("aria-label") !== text) {
            canvas.setAttribute("role", "img");
            canvas.setAttribute("aria-label", text);
            this.described(canvas.id, reading);
        }
    }
}

function css_color(rgb) {
    return "#" + rgb.toString(16).padStart(6, "0");
}
