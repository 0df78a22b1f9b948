#!/usr/bin/env python3
"""Drop files from X onto a window through XDND, as a file manager would.

End-to-end tests use it to deliver real WM_DROPFILES to a program running
under Wine: posting an HDROP from another process crashes the receiver, so a
drop has to come through Wine's own X11 driver.

Module use::

    from xdnd_drop import drop_files, find_window_by_name, DropError
    result = drop_files(["/tmp/a.txt"], name="Kestrune", timeout=5)
    # result.accepted, result.action, result.timings["finished"], ...

Command line::

    xdnd_drop.py (--window XID | --name TITLE) [--x X --y Y] [--timeout S]
                 [--find-timeout S] [--chunk BYTES] [--large auto|incr|append]
                 [--display DPY] [--verbose] FILE...

Exit status 0 means the target accepted the drop (XdndStatus), read the whole
file list and confirmed it (XdndFinished); 1 means the drop failed (the reason
is on stderr), 2 means bad arguments.

Under Wine, keep in mind:
- Wine hands the drop to the window the messages are addressed to and only
  looks for a child under the point inside it, so the target is the program's
  own top-level X window; --name finds it also inside a virtual desktop.
- When Wine fails to read the list it drops the list of its previous drag
  again, so a test must check which files arrived, not only that some did.
- Wine reads INCR only on windows it manages; with Managed=N nobody listens
  for the property changes INCR needs, so "auto" builds long lists from
  appended pieces there instead.
"""

import argparse
import os
import select
import sys
import time

try:
    from Xlib import X, Xatom, display as xdisplay, error as xerror
    from Xlib.protocol import event as xevent
except ImportError:
    # Debian's python3-xlib lives in the system interpreter's dist-packages;
    # a python3 from pyenv or a venv first on PATH does not see it.
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, Xatom, display as xdisplay, error as xerror
    from Xlib.protocol import event as xevent

__all__ = [
    "DropError", "DropResult", "drop_files", "find_window_by_name",
    "file_uri", "uri_list", "main",
]

XDND_VERSION = 5
URI_LIST = "text/uri-list"
DEFAULT_TIMEOUT = 5.0

# Bytes a URI may carry as they are; everything else is %XX, so spaces, '%',
# '#' and UTF-8 names survive any target's parser. '/' stays as the separator.
_UNRESERVED = frozenset(
    b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/")


class DropError(Exception):
    """The drop did not complete; the message says at which step."""


class DropResult:
    """What happened during a completed drop.

    timings holds seconds since the drop started for each step reached:
    "enter", "first_request", "status", "drop", "data_served", "finished".
    """

    def __init__(self):
        self.target = 0          # window named by the caller
        self.aware = 0           # window carrying XdndAware (messages' window field)
        self.version = 0         # protocol version used
        self.point = (0, 0)      # root coordinates sent in XdndPosition
        self.accepted = False
        self.action = ""         # action the target reported
        self.requests = 0        # text/uri-list conversions served
        self.transfer = ""       # how the list went: "whole", "incr" or "append"
        self.data_bytes = 0
        self.timings = {}

    def __repr__(self):
        return ("DropResult(target=0x%x, aware=0x%x, version=%d, point=%r, accepted=%r, "
                "action=%r, requests=%d, transfer=%r, data_bytes=%d, timings=%r)"
                % (self.target, self.aware, self.version, self.point, self.accepted,
                   self.action, self.requests, self.transfer, self.data_bytes,
                   {k: round(v, 4) for k, v in self.timings.items()}))


def _abs_bytes(path):
    raw = os.fsencode(path)
    if not raw.startswith(b"/"):
        raw = os.path.join(os.fsencode(os.getcwd()), raw)
    return raw


def file_uri(path):
    """file:/// URI of a Unix path; relative paths are taken from the cwd."""
    raw = _abs_bytes(path)
    return "file://" + "".join(
        chr(b) if b in _UNRESERVED else "%%%02X" % b for b in raw)


def uri_list(paths):
    """text/uri-list body: every line ends in CR LF."""
    return b"".join(file_uri(p).encode("ascii") + b"\r\n" for p in paths)


def _window_name(win, atoms):
    """Names a window shows, as xdotool reads them: _NET_WM_NAME and WM_NAME."""
    names = []
    for prop in (atoms["_NET_WM_NAME"], Xatom.WM_NAME):
        try:
            p = win.get_full_property(prop, X.AnyPropertyType, sizehint=256)
        except xerror.XError:
            return []
        if p is None or p.format != 8:
            continue
        value = p.value if isinstance(p.value, bytes) else bytes(p.value)
        if p.property_type == atoms["UTF8_STRING"]:
            names.append(value.decode("utf-8", "replace"))
        elif p.property_type == Xatom.STRING or b"\x1b" not in value:
            names.append(value.decode("latin-1"))
    return names


def _viewable(win):
    try:
        return win.get_attributes().map_state == X.IsViewable
    except xerror.XError:
        return False


def _find_by_name_once(disp, name):
    atoms = {a: disp.intern_atom(a) for a in ("_NET_WM_NAME", "UTF8_STRING")}
    found = []
    stack = [disp.screen().root]
    while stack:
        win = stack.pop()
        if name in _window_name(win, atoms):
            found.append(win)
        try:
            stack.extend(win.query_tree().children)
        except xerror.XError:
            pass  # destroyed while we walked
    # Wine also names hidden helper windows ("Default IME"); only a window
    # on screen can take a drop.
    return [w for w in found if _viewable(w)]


def _open(name):
    try:
        return xdisplay.Display(name)
    except (xerror.DisplayError, xerror.XError, OSError) as exc:
        raise DropError("cannot open X display %s: %s" % (name or os.environ.get("DISPLAY", ""), exc))


def find_window_by_name(name, display=None, timeout=0.0):
    """XID of the one viewable window whose title is exactly `name`.

    Polls for up to `timeout` seconds, since a program's window appears some
    time after it starts. Raises DropError when none or several match.
    """
    own = display is None or isinstance(display, str)
    disp = _open(display) if own else display
    try:
        deadline = time.monotonic() + timeout
        while True:
            wins = _find_by_name_once(disp, name)
            if len(wins) == 1:
                return wins[0].id
            if len(wins) > 1:
                raise DropError("%d viewable windows are named %r: %s" % (
                    len(wins), name, ", ".join("0x%x" % w.id for w in wins)))
            if time.monotonic() >= deadline:
                raise DropError("no viewable window named %r" % name)
            time.sleep(0.05)
    finally:
        if own:
            disp.close()


class _Session:
    """One drag: the hidden source window, its selection, and the event loop."""

    def __init__(self, disp, data, chunk, large):
        self.d = disp
        self.large = large
        self.transfer = ""
        self.data = data
        self.root = disp.screen().root
        self.errors = []
        disp.set_error_handler(lambda err, req=None: self.errors.append(err))
        names = ("XdndAware", "XdndProxy", "XdndEnter", "XdndPosition", "XdndStatus",
                 "XdndLeave", "XdndDrop", "XdndFinished", "XdndSelection",
                 "XdndActionCopy", "XdndTypeList", "TARGETS", "TIMESTAMP",
                 "INCR", "ATOM", URI_LIST)
        self.atom = {n: disp.intern_atom(n) for n in names}
        # ChangeProperty's own header is 24 bytes; the server refuses any
        # request longer than max_request_length words.
        limit = disp.display.info.max_request_length * 4 - 64
        self.chunk = max(1, min(chunk or limit, limit))
        self.transfers = {}  # (requestor, property) -> [window, next offset or None once the end was sent]
        self.masks = {}      # our event masks on other clients' windows
        self.requests = 0
        self.t0 = time.monotonic()
        self.timings = {}
        self.src = self.root.create_window(
            -100, -100, 1, 1, 0, X.CopyFromParent, window_class=X.InputOnly,
            override_redirect=True, event_mask=X.PropertyChangeMask)
        self.time = self._server_time()

    def select(self, win, mask, on):
        # Our event mask on a window is one value per client, so INCR and
        # the watch on the target must not overwrite each other's bits.
        old = self.masks.get(win.id, 0)
        new = old | mask if on else old & ~mask
        if new != old:
            self.masks[win.id] = new
            win.change_attributes(event_mask=new)

    def mark(self, step):
        self.timings.setdefault(step, time.monotonic() - self.t0)

    def _server_time(self):
        # Selection ownership and conversions want a real server time, not
        # CurrentTime; a property change on our own window yields one.
        self.src.change_property(Xatom.WM_NAME, Xatom.STRING, 8, b"xdnd_drop")
        ev = self.wait(lambda e: e.type == X.PropertyNotify and e.window.id == self.src.id,
                       2.0, "no PropertyNotify for the source window")
        return ev.time

    def own_selection(self):
        self.src.change_property(self.atom["XdndTypeList"], Xatom.ATOM, 32, [self.atom[URI_LIST]])
        self.src.set_selection_owner(self.atom["XdndSelection"], self.time)
        if self.d.get_selection_owner(self.atom["XdndSelection"]).id != self.src.id:
            raise DropError("could not take ownership of XdndSelection")

    def send(self, dest, window, kind, words):
        ev = xevent.ClientMessage(window=window, client_type=self.atom[kind],
                                  data=(32, (list(words) + [0] * 5)[:5]))
        dest.send_event(ev, event_mask=X.NoEventMask, propagate=False)
        self.d.flush()

    def _notify(self, req, prop):
        ev = xevent.SelectionNotify(time=req.time, requestor=req.requestor,
                                    selection=req.selection, target=req.target,
                                    property=prop)
        req.requestor.send_event(ev, event_mask=X.NoEventMask, propagate=False)

    def _serve(self, req):
        prop = req.property or req.target  # pre-ICCCM requestors send None
        win = req.requestor
        if req.selection != self.atom["XdndSelection"] or req.owner.id != self.src.id:
            self._notify(req, X.NONE)
        elif req.target == self.atom["TARGETS"]:
            win.change_property(prop, Xatom.ATOM, 32,
                                [self.atom["TARGETS"], self.atom["TIMESTAMP"], self.atom[URI_LIST]])
            self._notify(req, prop)
        elif req.target == self.atom["TIMESTAMP"]:
            win.change_property(prop, Xatom.INTEGER, 32, [self.time])
            self._notify(req, prop)
        elif req.target == self.atom[URI_LIST]:
            self.requests += 1
            self.mark("first_request")
            self._serve_list(win, prop)
            self._notify(req, prop)
        else:
            self._notify(req, X.NONE)
        self.d.flush()

    def _listens(self, win):
        if any(key[0] == win.id for key in self.transfers):
            return True  # already following an INCR of ours
        try:
            return bool(win.get_attributes().all_event_masks & X.PropertyChangeMask)
        except xerror.XError:
            return False

    def _serve_list(self, win, prop):
        kind = self.atom[URI_LIST]
        if len(self.data) <= self.chunk:
            self.transfer = "whole"
            win.change_property(prop, kind, 8, self.data)
            self.mark("data_served")
        elif self.large == "incr" or (self.large == "auto" and self._listens(win)):
            # INCR: each time the requestor deletes the property it has
            # read, the next piece goes in. It needs PropertyNotify on its
            # window, which Wine selects only for managed windows.
            self.transfer = "incr"
            self.select(win, X.PropertyChangeMask, True)
            self.transfers[(win.id, prop)] = [win, 0]
            win.change_property(prop, self.atom["INCR"], 32, [len(self.data)])
        else:
            # Nobody there could follow INCR, so build the whole property
            # from pieces before SelectionNotify; any reader can take a
            # property of any size in one GetProperty.
            self.transfer = "append"
            mode = X.PropModeReplace
            for offset in range(0, len(self.data), self.chunk):
                win.change_property(prop, kind, 8, self.data[offset:offset + self.chunk], mode)
                mode = X.PropModeAppend
            self.mark("data_served")

    def _incr_step(self, ev):
        key = (ev.window.id, ev.atom)
        if ev.state != X.PropertyDelete or key not in self.transfers:
            return
        win, offset = self.transfers[key]
        if offset is None:  # the empty closing piece was read
            del self.transfers[key]
            if not any(k[0] == win.id for k in self.transfers):
                self.select(win, X.PropertyChangeMask, False)
        else:
            piece = self.data[offset:offset + self.chunk]
            win.change_property(ev.atom, self.atom[URI_LIST], 8, piece)
            self.transfers[key][1] = offset + len(piece) if piece else None
            if not piece:
                self.mark("data_served")
        self.d.flush()

    def wait(self, done, timeout, what):
        """Handle events until done(event) is true; DropError after timeout."""
        deadline = time.monotonic() + timeout
        self.d.flush()
        while True:
            while self.d.pending_events():
                ev = self.d.next_event()
                if ev.type == X.SelectionRequest:
                    self._serve(ev)
                elif ev.type == X.PropertyNotify and ev.window.id != self.src.id:
                    self._incr_step(ev)
                elif ev.type == X.DestroyNotify and ev.window.id == getattr(self, "watched", None):
                    raise DropError("target window 0x%x was destroyed (%s)" % (ev.window.id, what))
                if done(ev):
                    return ev
            left = deadline - time.monotonic()
            if left <= 0:
                why = "; last X error: %s" % self.errors[-1] if self.errors else ""
                raise DropError("timed out after %.1f s: %s%s" % (timeout, what, why))
            select.select([self.d], [], [], left)

    def close(self):
        try:
            self.src.destroy()
            self.d.sync()
        except (xerror.XError, OSError):
            pass


def _aware_window(disp, win):
    """Window carrying XdndAware for `win` and its version.

    A source looks at the top-level window; a caller may name a child of it
    (or a window manager's frame around it), so try the parent chain first,
    then the descendants.
    """
    aware = disp.intern_atom("XdndAware")
    root = disp.screen().root.id

    def version(w):
        try:
            p = w.get_full_property(aware, X.AnyPropertyType)
        except xerror.XError:
            return None
        if p is None or p.format != 32 or not len(p.value):
            return None
        return int(p.value[0])

    w = win
    while True:
        v = version(w)
        if v is not None:
            return w, v
        tree = w.query_tree()
        if tree.parent.id in (0, root):
            break
        w = tree.parent
    queue = list(win.query_tree().children)
    while queue:
        w = queue.pop(0)
        v = version(w)
        if v is not None:
            return w, v
        try:
            queue.extend(w.query_tree().children)
        except xerror.XError:
            pass
    raise DropError("window 0x%x has no XdndAware property, nor do its parents "
                    "or children: it does not take drops" % win.id)


def _proxy_for(disp, aware):
    """Window that should receive the messages, honouring XdndProxy."""
    proxy_atom = disp.intern_atom("XdndProxy")
    try:
        p = aware.get_full_property(proxy_atom, Xatom.WINDOW)
        if p is None or not len(p.value):
            return aware
        proxy = disp.create_resource_object("window", int(p.value[0]))
        q = proxy.get_full_property(proxy_atom, Xatom.WINDOW)
    except xerror.XError:
        return aware  # a stale proxy must be ignored
    if q is not None and len(q.value) and int(q.value[0]) == proxy.id:
        return proxy
    return aware


def drop_files(paths, window=None, name=None, x=None, y=None, display=None,
               timeout=DEFAULT_TIMEOUT, find_timeout=DEFAULT_TIMEOUT, chunk=None, large="auto"):
    """Drag `paths` onto a window and drop them with XdndActionCopy.

    window: XID; or name: exact title of a viewable window (waits up to
    find_timeout seconds for it). x, y: point relative to that window
    (default: its centre). timeout bounds each wait for the target.
    chunk: largest piece written in one request (default: the server's
    request limit). A longer list goes through INCR when large is "incr", or
    is "auto" and the requestor listens for property changes; otherwise it is
    written as appended pieces before the requestor is told ("append").
    Returns a DropResult, raises DropError.
    """
    paths = list(paths)
    if not paths:
        raise ValueError("nothing to drop")
    if (window is None) == (name is None):
        raise ValueError("give exactly one of window and name")
    if large not in ("auto", "incr", "append"):
        raise ValueError("large must be auto, incr or append")
    data = uri_list(paths)

    own = display is None or isinstance(display, str)
    disp = _open(display) if own else display
    session = None
    try:
        if name is not None:
            window = find_window_by_name(name, disp, find_timeout)
        target = disp.create_resource_object("window", int(window))
        try:
            geo = target.get_geometry()
            aware, their_version = _aware_window(disp, target)
        except xerror.XError:
            raise DropError("no window 0x%x on the display" % int(window))
        if their_version < 3:
            raise DropError("window 0x%x speaks XDND version %d; 3 or later is needed"
                            % (aware.id, their_version))
        dest = _proxy_for(disp, aware)
        root = disp.screen().root
        origin = root.translate_coords(target, 0, 0)
        rx = geo.width // 2 if x is None else int(x)
        ry = geo.height // 2 if y is None else int(y)
        # Wine hands the drop to the window the messages are addressed to,
        # whatever lies under the point, so a point outside it would only
        # hide a mistake in the test.
        if not (0 <= rx < geo.width and 0 <= ry < geo.height):
            raise ValueError("drop point %d,%d is outside window 0x%x (%dx%d)"
                             % (rx, ry, target.id, geo.width, geo.height))
        px, py = origin.x + rx, origin.y + ry

        result = DropResult()
        result.target, result.aware = target.id, aware.id
        result.version = min(XDND_VERSION, their_version)
        result.point = (px, py)
        result.data_bytes = len(data)

        session = _Session(disp, data, chunk, large)
        s, a = session, session.atom
        s.select(aware, X.StructureNotifyMask, True)
        s.watched = aware.id
        s.own_selection()

        s.send(dest, aware, "XdndEnter",
               [s.src.id, result.version << 24, a[URI_LIST], 0, 0])
        s.mark("enter")
        s.send(dest, aware, "XdndPosition",
               [s.src.id, 0, (px << 16) | py, s.time, a["XdndActionCopy"]])

        def from_target(kind):
            return lambda e: (e.type == X.ClientMessage and e.client_type == a[kind]
                              and e.data[1][0] == aware.id)

        try:
            status = s.wait(from_target("XdndStatus"), timeout,
                            "waiting for XdndStatus from 0x%x" % aware.id)
        except DropError:
            s.send(dest, aware, "XdndLeave", [s.src.id])
            raise
        s.mark("status")
        words = status.data[1]
        result.accepted = bool(words[1] & 1)
        result.action = disp.get_atom_name(words[4]) if words[4] else ""
        if not result.accepted:
            s.send(dest, aware, "XdndLeave", [s.src.id])
            raise DropError("window 0x%x refused the drop at %d,%d (XdndStatus without accept)"
                            % (aware.id, px, py))

        s.send(dest, aware, "XdndDrop", [s.src.id, 0, s.time])
        s.mark("drop")
        finished = s.wait(from_target("XdndFinished"), timeout,
                          "waiting for XdndFinished from 0x%x after XdndDrop" % aware.id)
        s.mark("finished")
        words = finished.data[1]
        if result.version >= 5 and not words[1] & 1:
            raise DropError("window 0x%x reported the drop as not performed (XdndFinished)"
                            % aware.id)
        if result.version >= 5 and words[2]:
            result.action = disp.get_atom_name(words[2])
        if s.requests == 0:
            raise DropError("window 0x%x finished without asking for the file list" % aware.id)
        if any(t[1] is not None for t in s.transfers.values()):
            raise DropError("window 0x%x finished before reading the whole file list"
                            % aware.id)
        result.requests, result.transfer = s.requests, s.transfer
        result.timings = dict(s.timings)
        return result
    except xerror.ConnectionClosedError as exc:
        raise DropError("X connection lost: %s" % exc)
    finally:
        if session is not None:
            session.close()
        if own:
            disp.close()


def main(argv=None):
    ap = argparse.ArgumentParser(
        description="Drop files onto an X window through XDND (text/uri-list, copy).")
    who = ap.add_mutually_exclusive_group(required=True)
    who.add_argument("--window", type=lambda s: int(s, 0), metavar="XID",
                     help="target X window (decimal or 0x hex)")
    who.add_argument("--name", metavar="TITLE",
                     help="exact title (_NET_WM_NAME or WM_NAME) of the one viewable "
                     "window to drop on; the whole X tree is searched")
    ap.add_argument("--x", type=int, help="drop point, relative to the window (default: centre)")
    ap.add_argument("--y", type=int, help="drop point, relative to the window (default: centre)")
    ap.add_argument("--timeout", type=float, default=DEFAULT_TIMEOUT,
                    help="seconds to wait for each answer of the target (default %(default)s)")
    ap.add_argument("--find-timeout", type=float, default=DEFAULT_TIMEOUT,
                    help="seconds to wait for --name to appear (default %(default)s)")
    ap.add_argument("--chunk", type=int, help="largest piece of the list written in one "
                    "request (default: the server's limit)")
    ap.add_argument("--large", choices=("auto", "incr", "append"), default="auto",
                    help="how a list longer than one piece is served: INCR, or appended "
                    "pieces; auto uses INCR when the requestor listens for property "
                    "changes (default %(default)s)")
    ap.add_argument("--display", help="X display (default: $DISPLAY)")
    ap.add_argument("-v", "--verbose", action="store_true",
                    help="report the steps and their timings on stderr")
    ap.add_argument("files", nargs="+", metavar="FILE")
    args = ap.parse_args(argv)
    if (args.x is None) != (args.y is None):
        ap.error("--x and --y go together")
    try:
        result = drop_files(args.files, window=args.window, name=args.name, x=args.x, y=args.y,
                            display=args.display, timeout=args.timeout,
                            find_timeout=args.find_timeout, chunk=args.chunk,
                            large=args.large)
    except DropError as exc:
        print("xdnd_drop: %s" % exc, file=sys.stderr)
        return 1
    except ValueError as exc:
        print("xdnd_drop: %s" % exc, file=sys.stderr)
        return 2
    if args.verbose:
        print("xdnd_drop: %r" % result, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
