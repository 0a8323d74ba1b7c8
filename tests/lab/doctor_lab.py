#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""`tarvix doctor --json` against simulated devices, one lab case a row.

    doctor_lab.py --links N --doc docs/doctor.md -- TOOL [ARGS...]

Runs in the host namespace of a lab with N links (lab/lab.sh run N -- ...) and
takes the cases made for a lab of that size. TOOL is the Linux tool, or the
Windows one through scripts/wine-run.sh. Each case starts its simulators (and
an nftables rule where it says so), runs the tool once and checks the report.
The documented example of the JSON form (docs/doctor.md) is checked against the
tool's own keys.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

LAB = os.environ.get("TARVIX_LAB", "")
LAB_SCRIPT = os.environ.get("TARVIX_LAB_SCRIPT", "")

KEEPER = "[Keeper]\naddress = 10.77.1.20\ngateway = 10.77.1.1\n"
STUDIO = "[Studio]\naddress = 10.77.2.20\nreply_type = 7\n"

# The lab's firewall stand-in: inbound group datagrams on one link are dropped
# in the host namespace, before any socket sees them.
NFT_TABLE = "tarvix_doctor_lab"


def drop_rule(link):
    return (f"table inet {NFT_TABLE} {{\n"
            "  chain input {\n"
            "    type filter hook input priority 0; policy accept;\n"
            f"    iifname \"lk{link}\" udp dport 13579 drop\n"
            "  }\n"
            "}\n")


def interface(report, address):
    for entry in report["interfaces"]:
        if entry["address"] == address:
            return entry
    raise AssertionError(f"{address} is not in the report")


def hint(report, rule):
    texts = [h["text"] for h in report["hints"] if h["rule"] == rule]
    assert texts, f"no {rule} hint in {[h['rule'] for h in report['hints']]}"
    return texts[0]


def read_counts(report, address):
    entry = interface(report, address)
    assert entry["searched"], f"{address} was not searched"
    return {k: v for k, v in entry["read"].items() if k != "total"}


def counts(**given):
    out = {"listed": 0, "repeat": 0, "refused": 0, "other_client": 0, "malformed": 0}
    out.update(given)
    return out


def addresses(report):
    return sorted(d["address"] for d in report["devices"])


def check_two_links(report, status):
    assert status == 0, status
    assert interface(report, "10.77.1.1")["slot"] == 0
    assert interface(report, "10.77.2.1")["slot"] == 1
    assert read_counts(report, "10.77.1.1") == counts(listed=1)
    assert read_counts(report, "10.77.2.1") == counts(listed=1)
    assert addresses(report) == ["10.77.1.20", "10.77.2.20"]
    assert all(d["inside_network"] for d in report["devices"])
    assert report["hints"] == [], report["hints"]
    assert report["listed"] == 2


def check_firewall(report, status):
    assert status == 0, status
    assert read_counts(report, "10.77.1.1") == counts(listed=1)
    assert interface(report, "10.77.2.1")["read"]["total"] == 0
    text = hint(report, "nothing-read")
    assert "10.77.2.1" in text and "10.77.1.1" not in text, text
    assert "firewall drops UDP port 13579" in text, text
    looked_for = report["firewall"]["looked_for"]
    assert looked_for and all(name in text for name in looked_for), text


def check_outside_network(report, status):
    assert status == 0, status
    [stray] = report["devices"]
    assert stray["address"] == "10.99.0.5" and not stray["inside_network"], stray
    text = hint(report, "outside-network")
    assert "tarvix set-static 10.99.0.5" in text, text
    assert "10.77.1.1" in text, text


def check_nine_links(report, status):
    assert status == 0, status
    for k in range(1, 9):
        assert interface(report, f"10.77.{k}.1")["slot"] == k - 1
    ninth = interface(report, "10.77.9.1")
    assert not ninth["searched"] and ninth["not_searched"] == "slot-limit", ninth
    text = hint(report, "slot-limit")
    assert "10.77.9.1" in text and "10.77.8.1" in text, text
    assert addresses(report) == ["10.77.1.20"]


def check_foreign(report, status):
    assert status == 1, status
    assert read_counts(report, "10.77.1.1") == counts(other_client=1)
    assert "10.77.1.1" in hint(report, "other-clients")
    assert report["listed"] == 0


def check_malformed_and_repeated(report, status):
    assert status == 0, status
    assert read_counts(report, "10.77.1.1") == counts(listed=1, repeat=1, refused=1,
                                                      malformed=1)
    assert addresses(report) == ["10.77.1.20"]


def check_no_device(report, status):
    assert status == 1, status
    text = hint(report, "nothing-read")
    assert "10.77.1.1" in text and "10.77.2.1" in text, text
    assert report["devices"] == [] and report["listed"] == 0


# name, lab links, simulators by link, link whose answers a firewall drops, check
CASES = [
    ("two links with devices", 2, {1: KEEPER, 2: STUDIO}, None, check_two_links),
    ("a firewall drops link 2", 2, {1: KEEPER, 2: STUDIO}, 2, check_firewall),
    ("a device outside its link's network", 2,
     {1: "[Stray]\naddress = 10.99.0.5\nnetmask = 255.255.0.0\n"}, None, check_outside_network),
    ("nine links", 9, {1: KEEPER, 9: "[Ninth]\naddress = 10.77.9.20\n"}, None, check_nine_links),
    ("only foreign answers", 2, {1: KEEPER + "fault.discovery = foreign\n"}, None, check_foreign),
    ("a malformed, a repeated and a refused reply", 2,
     {1: KEEPER + "fault.discovery = repeat:2\n"
         "[Cut]\naddress = 10.77.1.21\nfault.discovery = truncate:40\n"
         "[Other]\naddress = 10.77.1.22\nreply_type = 7\nselector_b = 4\n"},
     None, check_malformed_and_repeated),
    ("no device anywhere", 2, {}, None, check_no_device),
]


def lab(*args, stdin=None):
    subprocess.run([LAB_SCRIPT, *args], check=True, input=stdin, text=True,
                   stdout=subprocess.DEVNULL)


def run_case(tool, work, sims, dropped_link):
    for link, config in sims.items():
        path = os.path.join(work, f"sim{link}.conf")
        with open(path, "w", encoding="utf-8") as f:
            f.write(config)
        lab("sim", LAB, str(link), path)
    if dropped_link:
        subprocess.run(["nft", "-f", "-"], input=drop_rule(dropped_link), text=True, check=True)
    try:
        done = subprocess.run([*tool, "doctor", "--json"], stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=120)
    finally:
        if dropped_link:
            subprocess.run(["nft", "delete", "table", "inet", NFT_TABLE], check=False)
        lab("stop-sims", LAB)
    try:
        return json.loads(done.stdout), done.returncode
    except json.JSONDecodeError as e:
        raise AssertionError(f"not JSON ({e}): {done.stdout!r} {done.stderr!r}") from e


def shape(value):
    """The keys of every object; other values do not matter."""
    if isinstance(value, dict):
        return {k: shape(v) for k, v in value.items()}
    if isinstance(value, list):
        return [shape(v) for v in value]
    return None


def same_keys(documented, actual, where="report"):
    if isinstance(documented, dict) and isinstance(actual, dict):
        assert documented.keys() == actual.keys(), (
            f"{where}: documented {sorted(documented)} but the tool gives {sorted(actual)}")
        for k in documented:
            same_keys(documented[k], actual[k], f"{where}.{k}")
    elif isinstance(documented, list) and isinstance(actual, list) and documented:
        # Every element has the keys of the documented first one.
        for element in actual:
            same_keys(documented[0], element, where + "[]")


def documented_example(page):
    text = open(page, encoding="utf-8").read()
    found = re.search(r"<!-- doctor-json -->\s*```json\n(.*?)```", text, re.S)
    assert found, f"{page} has no example of the doctor's JSON form"
    return json.loads(found.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--links", type=int, required=True)
    parser.add_argument("--doc", required=True)
    parser.add_argument("tool", nargs="+")
    args = parser.parse_args()
    if not LAB or subprocess.run([LAB_SCRIPT, "inside", LAB]).returncode != 0:
        print("SKIPPED: not in a lab's host namespace")
        return 77
    passed = failed = 0
    example = shape(documented_example(args.doc))
    with tempfile.TemporaryDirectory() as work:
        for name, links, sims, dropped, check in CASES:
            if links != args.links:
                continue
            try:
                report, status = run_case(args.tool, work, sims, dropped)
                check(report, status)
                same_keys(example, shape(report))
                passed += 1
                print(f"ok: {name}")
            except (AssertionError, subprocess.SubprocessError, OSError) as e:
                failed += 1
                print(f"FAILED: {name}: {e}")
    print(f"doctor-lab: {passed} passed, {failed} failed")
    return 0 if failed == 0 and passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
