"""The quotes of the day: seven short lines in the app's own voice, one a day in turn, each in the
app's nine languages (keyed by the app's language codes). A line break ("\n") is where the
picture breaks the line; keep each line to about 24 characters (12 for Japanese)."""

APP_LANGUAGES = ["en", "nl", "de", "it", "ru", "es", "fr", "ja", "pt-BR"]

QUOTES = [
    {
        "en": "This breath is enough.\nSo is this moment.",
        "nl": "Deze ademhaling\nis genoeg.\nDit moment ook.",
        "de": "Dieser Atemzug genügt.\nUnd dieser Moment\nauch.",
        "it": "Questo respiro basta.\nE basta\nquesto momento.",
        "ru": "Этого вдоха\nдостаточно.\nИ этого мгновения\nтоже.",
        "es": "Esta respiración\nes suficiente.\nY este momento\ntambién.",
        "fr": "Cette respiration\nsuffit.\nEt cet instant aussi.",
        "ja": "この呼吸だけで、\n十分です。\nこの瞬間も。",
        "pt-BR": "Esta respiração basta.\nE este momento\ntambém.",
    },
    {
        "en": "Calm was never\nfar away. It waits\none breath from here.",
        "nl": "Rust was nooit ver weg.\nZe wacht één\nademhaling verderop.",
        "de": "Ruhe war nie weit weg.\nSie wartet nur einen\nAtemzug entfernt.",
        "it": "La calma non è mai\nstata lontana.\nTi aspetta a un respiro\nda qui.",
        "ru": "Покой никогда\nне был далеко.\nОн всего в одном\nвдохе отсюда.",
        "es": "La calma nunca\nestuvo lejos.\nTe espera a una\nrespiración de aquí.",
        "fr": "Le calme n’a jamais\nété loin. Il vous attend\nà une respiration d’ici.",
        "ja": "穏やかさは、\nいつもすぐそばに。\nひと呼吸先で\n待っています。",
        "pt-BR": "A calma nunca\nesteve longe.\nEla espera a uma\nrespiração daqui.",
    },
    {
        "en": "Go slowly.\nWhat matters will\nkeep pace with you.",
        "nl": "Doe het rustig aan.\nWat ertoe doet,\nhoudt jouw tempo bij.",
        "de": "Geh langsam.\nWas wichtig ist,\nhält mit dir Schritt.",
        "it": "Vai piano.\nCiò che conta\nterrà il tuo passo.",
        "ru": "Не спешите.\nВажное\nне отстанет от вас.",
        "es": "Ve despacio.\nLo que importa\nseguirá tu paso.",
        "fr": "Allez doucement.\nCe qui compte avancera\nà votre rythme.",
        "ja": "ゆっくりでいい。\n大切なものは、\nあなたの歩幅に\nついてきます。",
        "pt-BR": "Vá devagar.\nO que importa\nacompanha o seu ritmo.",
    },
    {
        "en": "Rest is not a reward\nyou earn.\nIt is part of the path.",
        "nl": "Rust is geen beloning\ndie je moet verdienen.\nHet hoort bij de weg.",
        "de": "Ruhe ist keine\nBelohnung, die man\nverdienen muss.\nSie gehört zum Weg.",
        "it": "Il riposo non è\nun premio\nda guadagnare.\nFa parte del cammino.",
        "ru": "Отдых — не награда,\nкоторую нужно\nзаслужить.\nЭто часть пути.",
        "es": "El descanso no es\nun premio que se gana.\nEs parte del camino.",
        "fr": "Le repos n’est pas\nune récompense\nà mériter. Il fait\npartie du chemin.",
        "ja": "休むことは、\nご褒美ではありません。\n道のりの一部です。",
        "pt-BR": "Descansar não é\num prêmio a conquistar.\nÉ parte do caminho.",
    },
    {
        "en": "Let today be lighter\nthan you planned.",
        "nl": "Laat vandaag\nlichter zijn\ndan je had gepland.",
        "de": "Lass den Tag heute\nleichter sein,\nals du geplant hast.",
        "it": "Lascia che oggi\nsia più leggero\ndi quanto avevi previsto.",
        "ru": "Пусть сегодня\nбудет легче,\nчем задумано.",
        "es": "Deja que hoy\nsea más ligero\nde lo que planeaste.",
        "fr": "Laissez cette journée\nêtre plus légère\nque prévu.",
        "ja": "今日は、\n予定よりも少しだけ\n軽やかに。",
        "pt-BR": "Deixe o dia de hoje\nser mais leve\ndo que você planejou.",
    },
    {
        "en": "You can set it down\nfor a while.\nIt will wait.",
        "nl": "Je mag het even\nneerleggen.\nHet wacht wel op je.",
        "de": "Du darfst es\neine Weile ablegen.\nEs läuft dir nicht davon.",
        "it": "Puoi posarlo\nper un po’.\nTi aspetterà.",
        "ru": "Это можно\nненадолго отложить.\nОно подождёт.",
        "es": "Puedes dejarlo\na un lado un rato.\nVa a esperar.",
        "fr": "Vous pouvez le poser\nun moment.\nCela attendra.",
        "ja": "しばらく\n下ろしてもいいんです。\nそれは待っていて\nくれます。",
        "pt-BR": "Você pode deixar isso\nde lado por um tempo.\nVai esperar.",
    },
    {
        "en": "Small steps,\ntaken kindly,\nstill carry you far.",
        "nl": "Kleine stappen,\nmet zachtheid gezet,\nbrengen je toch ver.",
        "de": "Kleine Schritte,\nfreundlich gegangen,\ntragen dich\ntrotzdem weit.",
        "it": "Piccoli passi,\nfatti con gentilezza,\nti portano lontano.",
        "ru": "Маленькие шаги,\nсделанные бережно,\nвсё равно уводят\nдалеко.",
        "es": "Pasos pequeños,\ndados con amabilidad,\nigual te llevan lejos.",
        "fr": "De petits pas,\nfaits avec douceur,\nvous mènent loin.",
        "ja": "やさしく踏み出す\n小さな一歩も、\n遠くまで連れていって\nくれます。",
        "pt-BR": "Passos pequenos,\ndados com gentileza,\nainda levam você longe.",
    },
]


def file_name(index, language):
    """The picture of quote `index` (from 0) in `language`."""
    return f"quote-{index + 1}-{language}.svg"
