#!/usr/bin/env python3
"""Fails when files depend on each other in a circle, counting calls as well
as #include lines. A file is a header with its source of the same name (and
the sources without a header of their own that carry on its class, such as
kelvora_doc_sort.cpp of kelvora_doc.h); one depends on another when it
includes the other's header or when its object file uses a function or datum
the other's object file defines. Calls through an interface (a virtual
function) lead to the interface's header, not to the file that implements it,
which is how a lower file reaches an upper one without a circle.

Usage: check_call_circles.py SOURCE_DIR BUILD_DIR (the build's
compile_commands.json and object files)."""
import collections
import json
import os
import re
import subprocess
import sys

OUTSIDE = ('tests/', 'bench/', 'fuzz/', 'tools/')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def main(root, build):
    def stem(path):
        return re.sub(r'\.(h|cpp)$', '', os.path.relpath(path, root))

    def unit(path):
        own = stem(path)
        if not path.endswith('.cpp') or os.path.exists(os.path.join(root, own + '.h')):
            return own
        base = os.path.basename(own)
        best = None
        for header in INCLUDE.findall(open(path, errors='replace').read()):
            name = os.path.basename(re.sub(r'\.h$', '', header))
            if base.startswith(name + '_') and (best is None or len(name) > len(os.path.basename(best))):
                best = re.sub(r'\.h$', '', header)
        return best or own

    defined, used = {}, collections.defaultdict(set)
    for entry in json.load(open(os.path.join(build, 'compile_commands.json'))):
        source = os.path.join(entry['directory'], entry['file'])
        relative = os.path.relpath(source, root)
        if relative.startswith(OUTSIDE + ('..', 'build')) or not os.path.exists(source):
            continue
        output = entry.get('output') or re.search(r'-o (\S+)', entry['command']).group(1)
        obj = os.path.join(entry['directory'], output)
        if not os.path.exists(obj):
            continue
        owner = unit(source)
        symbols = subprocess.run(['nm', obj], capture_output=True, text=True, check=True).stdout
        for line in symbols.splitlines():
            fields = line.split()
            if len(fields) == 3 and fields[1] in 'TDBR':
                defined.setdefault(fields[2], owner)
            elif len(fields) == 2 and fields[0] == 'U':
                used[owner].add(fields[1])

    edges, why = collections.defaultdict(set), {}
    for owner, symbols in used.items():
        for symbol in symbols:
            target = defined.get(symbol)
            if target is not None and target != owner:
                edges[owner].add(target)
                why.setdefault((owner, target), ('calls', symbol))
    files = subprocess.run(['git', '-C', root, 'ls-files', '--cached', '--others', '--exclude-standard',
                            '*.h', '*.cpp'], capture_output=True, text=True, check=True).stdout.split()
    for name in files:
        path = os.path.join(root, name)
        if name.startswith(OUTSIDE) or not os.path.exists(path):
            continue
        owner = unit(path)
        for header in INCLUDE.findall(open(path, errors='replace').read()):
            if os.path.exists(os.path.join(root, header)):
                target = unit(os.path.join(root, header))
                if target != owner:
                    edges[owner].add(target)
                    why.setdefault((owner, target), ('includes', header))

    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, circles = {}, {}, set(), [], []
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    circles.append(sorted(members))

    for members in circles:
        print('call circle: ' + ' '.join(members), file=sys.stderr)
        inside = set(members)
        for a in members:
            for b in sorted(edges[a] & inside):
                kind, what = why[(a, b)]
                if kind == 'calls':
                    what = subprocess.run(['c++filt', what], capture_output=True, text=True).stdout.strip()
                print(f'    {a} -> {b}: {kind} {what[:120]}', file=sys.stderr)
    if circles:
        return 1
    print(f'{sum(len(t) for t in edges.values())} dependencies between {len(edges)} files, no circle')
    return 0


if __name__ == '__main__':
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
