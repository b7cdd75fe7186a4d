#!/usr/bin/env python3
"""Reads an animated GIF with Pillow and prints what a viewer would show, as JSON: the
picture's size, the number of frames, each frame's display time and how many frames show
exactly the same picture as the frame before them."""
import json
import sys

from PIL import Image


def main(path):
    with Image.open(path) as image:
        frames = getattr(image, "n_frames", 1)
        delays = []
        repeats = 0
        previous = None
        for index in range(frames):
            image.seek(index)
            delays.append(image.info.get("duration", 0))
            shown = image.convert("RGB").tobytes()
            if shown == previous:
                repeats += 1
            previous = shown
        print(json.dumps({"format": image.format, "width": image.size[0], "height": image.size[1],
                          "frames": frames, "delays": delays, "repeats": repeats,
                          "loop": image.info.get("loop")}))


if __name__ == "__main__":
    main(sys.argv[1])
