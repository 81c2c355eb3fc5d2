#!/usr/bin/env python3
"""A virtual pointer on a wlroots compositor (sway, labwc), through the
zwlr_virtual_pointer_manager_v1 protocol, spoken on the Wayland socket itself.

Usage: pointer.py <output width> <output height> (WAYLAND_DISPLAY set). Prints
"ready" once the pointer exists, then reads one command a line and answers
"ok" once the compositor has taken it:
  move <x> <y>     the pointer to that point of the output
  press / release  the left button
  click <x> <y>    move, press, release
The pointer lives until standard input ends."""
import os
import socket
import struct
import sys
import time

BUTTON_LEFT = 0x110


class Connection:
    def __init__(self):
        display = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = display if display.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.next_id = 2
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, target, opcode, *args):
        """Each argument an int (a 32-bit word) or a str (a Wayland string)."""
        body = b""
        for arg in args:
            if isinstance(arg, str):
                text = arg.encode() + b"\0"
                body += struct.pack("=I", len(text)) + text + b"\0" * (-len(text) % 4)
            else:
                body += struct.pack("=I", arg & 0xFFFFFFFF)
        self.socket.sendall(struct.pack("=II", target, (8 + len(body)) << 16 | opcode) + body)

    def events(self):
        """Yields (object, opcode, body) of each event as it arrives."""
        while True:
            while len(self.buffer) >= 8:
                target, word = struct.unpack_from("=II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                body, self.buffer = self.buffer[8:size], self.buffer[size:]
                yield target, word & 0xFFFF, body
            data = self.socket.recv(65536)
            if not data:
                sys.exit("pointer.py: the compositor closed the connection")
            self.buffer += data

    def roundtrip(self, on_event=lambda target, opcode, body: None):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, 0, callback)  # wl_display.sync
        for target, opcode, body in self.events():
            if target == 1 and opcode == 0:  # wl_display.error
                sys.exit("pointer.py: protocol error %r" % body)
            if target == callback:
                return
            on_event(target, opcode, body)


def string_at(body, offset):
    (length,) = struct.unpack_from("=I", body, offset)
    return body[offset + 4:offset + 4 + length - 1].decode()


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    wayland = Connection()
    registry = wayland.new_id()
    wayland.send(1, 1, registry)  # wl_display.get_registry
    globals_ = {}

    def on_global(target, opcode, body):
        if target == registry and opcode == 0:
            (name,) = struct.unpack_from("=I", body)
            globals_[string_at(body, 4)] = name

    wayland.roundtrip(on_global)
    if "zwlr_virtual_pointer_manager_v1" not in globals_:
        sys.exit("pointer.py: the compositor offers no virtual pointer")
    manager = wayland.new_id()
    wayland.send(registry, 0, globals_["zwlr_virtual_pointer_manager_v1"], "zwlr_virtual_pointer_manager_v1", 1,
                 manager)
    pointer = wayland.new_id()
    wayland.send(manager, 0, 0, pointer)  # create_virtual_pointer on the default seat
    wayland.roundtrip()
    print("ready", flush=True)

    def now():
        return int(time.monotonic() * 1000)

    def move(x, y):
        wayland.send(pointer, 1, now(), int(x), int(y), width, height)  # motion_absolute
        wayland.send(pointer, 4)  # frame

    def button(pressed):
        wayland.send(pointer, 2, now(), BUTTON_LEFT, 1 if pressed else 0)
        wayland.send(pointer, 4)

    def settle():
        """Lets the program see one step before the next, as a hand would."""
        wayland.roundtrip()
        time.sleep(0.05)

    steps = {
        "move": lambda x, y: move(x, y),
        "press": lambda: button(True),
        "release": lambda: button(False),
        "click": lambda x, y: (move(x, y), settle(), button(True), settle(), button(False)),
    }
    for line in sys.stdin:
        words = line.split()
        if words:
            steps[words[0]](*words[1:])
            wayland.roundtrip()
            print("ok", flush=True)

if __name__ == "__main__":
    main()
