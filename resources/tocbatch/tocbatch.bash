# bash completion for tocbatch: the commands, each command's options, and paths.
# Self-contained (plain compgen), so it works with or without the bash-completion package.

_tocbatch_paths() {
    # $1: "dirs" for folders only; otherwise documents (*.rla in any case) and folders,
    # or any file when $2 is "any".
    local cur=$3 IFS=$'\n'
    compopt -o filenames 2>/dev/null
    if [[ $1 == dirs ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
    elif [[ $2 == any ]]; then
        COMPREPLY=($(compgen -f -- "$cur"))
    else
        COMPREPLY=($(compgen -d -- "$cur")
                   $(compgen -f -X '!*.[Rr][Ll][Aa]' -- "$cur"))
    fi
}

_tocbatch() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local command="" word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in convert|scan|outline) command=$word; break ;; esac
    done
    if [[ ${COMP_WORDS[1]} == help && $COMP_CWORD == 2 ]]; then
        COMPREPLY=($(compgen -W 'convert scan outline' -- "$cur"))
        return
    fi

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '-h --help --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W 'convert scan outline help' -- "$cur"))
        fi
        return
    fi

    case $prev in
        -j|--jobs) COMPREPLY=(); return ;;
        --settings|--files-from|--report|--documents|--law-words) _tocbatch_paths files any "$cur"; return ;;
        -o|--output|--copy-to) _tocbatch_paths dirs "" "$cur"; return ;;
    esac

    local common='-h --help --files-from -0 --null -r --recursive --settings -j --jobs -q --quiet --extended --law-words'
    local options
    case $command in
        convert) options="$common -o --output --stdout --no-backup --no-dates" ;;
        scan) options="$common --json --report --documents --copy-to --check-numbering" ;;
        outline) options="$common --json --recognize --check-numbering" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    _tocbatch_paths documents "" "$cur"
}

complete -F _tocbatch tocbatch
