# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# bash completion for schleierwerk-cli: the commands, each command's options (as --help lists
# them; tests/cli/cli_manual_test.cpp keeps the two in step) and the values they take.

_schleierwerk_cli() {
    local cur prev command i
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    command=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            show|sheets|suggest|anonymise|anonymize|update) command=${COMP_WORDS[i]}; break ;;
        esac
    done

    local tables='@(csv|CSV|tsv|TSV|txt|TXT|xlsx|XLSX|xlsm|XLSM)'
    case $prev in
        --sheet|--limit|--delimiter|--threads)
            [[ $prev == --delimiter ]] && COMPREPLY=($(compgen -W "';' , tab '|'" -- "$cur"))
            return ;;
        --format)
            COMPREPLY=($(compgen -W 'csv xlsx' -- "$cur"))
            return ;;
        --columns)
            COMPREPLY=($(compgen -W 'all suggested' -- "$cur"))
            return ;;
        -o|--output)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
    esac

    local options
    case $command in
        '') options='-h --help --version'
            if [[ $cur != -* ]]; then
                COMPREPLY=($(compgen -W 'show sheets suggest anonymise anonymize update' -- "$cur"))
                return
            fi ;;
        show) options='-h --help --sheet --json --limit' ;;
        sheets) options='-h --help --json' ;;
        suggest) options='-h --help --sheet --no-header --json' ;;
        anonymise|anonymize)
            options='-h --help -o --output --columns --sheet --no-header --format --delimiter
                     --no-consistent --keep-special --threads' ;;
        update)
            COMPREPLY=($(compgen -W '-h --help --check --install --json' -- "$cur"))
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -X "!*.$tables" -- "$cur") $(compgen -d -- "$cur"))
}
complete -F _schleierwerk_cli schleierwerk-cli
