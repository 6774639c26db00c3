#!/usr/bin/env bash
# Enciphers each plain-text file with the openssl command line (AES-256-ECB, PKCS#7) into "<name> <base64>" lines.
# Usage: make_cipher_vectors.sh KEY OUTPUT FILE...   (KEY's ASCII bytes are the AES key)
set -euo pipefail
key=$1
out=$2
shift 2
rm -f "$out"
hex=$(printf '%s' "$key" | od -An -tx1 -v | tr -d ' \n')
tmp="$out.tmp"
: >"$tmp"
for file in "$@"; do
  b64=$(openssl enc -aes-256-ecb -K "$hex" -nosalt -in "$file" | base64 -w0)
  printf '%s %s\n' "$(basename "$file")" "$b64" >>"$tmp"
done
mv "$tmp" "$out"
