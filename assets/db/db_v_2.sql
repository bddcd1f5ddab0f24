-- Made by quillora-puzzles from assets/texts. Edit those and build the target "puzzles".
-- Lays the game's texts anew in a save that an earlier version made, keeping all of the player's progress.
-- Brings a save to version 2.

DELETE FROM labels;

INSERT OR IGNORE INTO labels (id, en, tr, pt, de, fr, es, it, ru) VALUES
(1,'No video is ready yet.','Henüz hazır video yok.','Ainda não há vídeo disponível.','Noch kein Video verfügbar.','Aucune vidéo pour le moment.','Aún no hay ningún vídeo listo.','Nessun video per il momento.','Видео пока не готово.'),
(2,'Word & place','Kelime ve yeri','Palavra e local','Wort & Weg','Mot et position','Palabra y lugar','Parola e percorso','Слово и место'),
(3,'Whole word','Tüm kelime','Palavra inteira','Ganzes Wort','Mot entier','Palabra entera','Parola intera','Целое слово'),
(4,'One letter','Bir harf','Uma letra','Ein Buchstabe','Une lettre','Una letra','Una lettera','Одна буква'),
(5,'Level','Bölüm','Nível','Level','Niveau','Nivel','Livello','Уровень'),
(9,'Skip','Atla','Pular','Überspringen','Passer','Saltar','Salta','Пропустить'),
(11,'Settings','Ayarlar','Ajustes','Einstellungen','Réglages','Ajustes','Impostazioni','Настройки'),
(12,'Sound','Ses','Som','Ton','Son','Sonido','Audio','Звук'),
(13,'Language','Dil','Idioma','Sprache','Langue','Idioma','Lingua','Язык'),
(14,'Are you enjoying Quillora?','Quillora''yı sevdin mi?','Está gostando do Quillora?','Gefällt dir Quillora?','Tu aimes Quillora ?','¿Te está gustando Quillora?','Ti piace Quillora?','Тебе нравится Quillora?'),
(15,'Lovely! Would you give it a rating?','Ne güzel! Oyuna puan vermek ister misin?','Que bom! Que tal deixar uma avaliação?','Wie schön! Magst du das Spiel bewerten?','Super ! Tu veux bien donner une note au jeu ?','¡Qué bien! ¿Nos dejas una valoración?','Che bello! Ti va di lasciare un voto?','Здорово! Поставишь игре оценку?'),
(16,'Not really','Pek değil','Nem tanto','Eher nicht','Pas vraiment','No mucho','Non molto','Не очень'),
(17,'Would you tell us why in a review?','Nedenini bir yorumla anlatır mısın?','Quer contar o motivo em uma avaliação?','Verrätst du uns in einer Bewertung, warum?','Tu veux bien nous dire pourquoi dans un avis ?','¿Nos cuentas por qué en una reseña?','Ti va di dirci perché in una recensione?','Расскажешь в отзыве, что не так?'),
(19,'No, thanks','Hayır, sağ ol','Não, valeu','Nein, danke','Non, merci','No, gracias','No, grazie','Нет, спасибо'),
(20,'Level complete','Bölüm tamamlandı','Nível concluído','Level geschafft','Niveau terminé','Nivel completado','Livello completato','Уровень пройден'),
(21,'Level solved again','Bölüm yeniden çözüldü','Nível resolvido de novo','Level erneut gelöst','Niveau réussi à nouveau','Nivel resuelto otra vez','Livello risolto di nuovo','Уровень пройден снова'),
(22,'Congratulations!','Tebrikler!','Parabéns!','Glückwunsch!','Félicitations !','¡Felicidades!','Complimenti!','Поздравляем!'),
(23,'Next pack','Sıradaki paket','Próximo pacote','Nächstes Paket','Pack suivant','Próximo paquete','Nuovo pacchetto','Следующий набор'),
(24,'You finished the % pack!','“%” paketini tamamladın!','Você concluiu o pacote “%”!','Du hast das Paket „%“ geschafft!','Tu as terminé le pack « % » !','¡Has completado el paquete «%»!','Hai completato il pacchetto «%»!','Набор «%» пройден!'),
(25,'Bonus','Bonus','Bônus','Bonus','Bonus','Premio','Bonus','Бонус'),
(27,'Back','Geri','Voltar','Zurück','Retour','Volver','Indietro','Назад'),
(28,'Rate the game','Oyuna puan ver','Avaliar o jogo','Spiel bewerten','Noter le jeu','Valorar el juego','Valuta il gioco','Оценить игру'),
(29,'Contact us','Bize yaz','Fale conosco','Schreib uns','Nous contacter','Contacto','Contattaci','Написать нам'),
(30,'No word can be traced now.','Şu an hiçbir kelime kurulamıyor.','Não dá para formar palavras agora.','Kein Wort lässt sich bilden.','Aucun mot à tracer pour l''instant.','Ahora no hay palabras posibles.','Nessuna parola tracciabile ora.','Сейчас не собрать ни одного слова.'),
(31,'Nothing left to reveal.','Gösterilecek bir şey kalmadı.','Não há mais nada para revelar.','Alles ist schon aufgedeckt.','Il n''y a plus rien à révéler.','No queda nada por revelar.','Non c''è più nulla da svelare.','Больше нечего открывать.'),
(32,'Popular','Popüler','Popular','Beliebt','Populaire','Popular','Popolare','Хит'),
(33,'Best value','En avantajlı','Superoferta','Bester Preis','Super offre','Mejor oferta','Superofferta','Выгодно'),
(34,'No internet connection.','İnternet bağlantısı yok.','Sem conexão com a internet.','Keine Internetverbindung.','Pas de connexion Internet.','No hay conexión a internet.','Nessuna connessione a Internet.','Нет подключения к интернету.'),
(35,'You have solved every pack. What a journey!','Bütün paketleri çözdün. Ne yolculuktu ama!','Você resolveu todos os pacotes. Que jornada!','Du hast alle Pakete gelöst. Was für eine Reise!','Tu as terminé tous les packs. Quel voyage !','Has resuelto todos los paquetes. ¡Qué gran viaje!','Hai risolto tutti i pacchetti. Che viaggio!','Все наборы пройдены. Вот это путешествие!'),
(36,'The store is not available.','Mağaza şu an kullanılamıyor.','A loja não está disponível.','Der Shop ist nicht verfügbar.','La boutique est indisponible.','La tienda no está disponible.','Il negozio non è disponibile.','Магазин недоступен.'),
(37,'Daily reward','Günlük ödül','Prêmio diário','Tagesbonus','Cadeau du jour','Premio diario','Premio del giorno','Ежедневная награда'),
(38,'Come back every day for more!','Her gün gel, daha çok kazan!','Volte todo dia para ganhar mais!','Komm täglich und hol dir mehr!','Un cadeau t''attend chaque jour !','¡Vuelve cada día y gana más!','Torna ogni giorno per altri premi!','Заходи каждый день за наградой!'),
(39,'Day','Gün','Dia','Tag','Jour','Día','Giorno','День'),
(40,'Collect','Ödülü al','Resgatar','Abholen','Récupérer','Recoger','Ritira','Забрать'),
(41,'coins','altın','moedas','Münzen','pièces','monedas','monete','монет'),
(42,'coin','altın','moeda','Münze','pièce','moneda','moneta','монета'),
(47,'How to play','Nasıl oynanır?','Como jogar','So wird gespielt','Comment jouer','Cómo jugar','Come si gioca','Как играть'),
(48,'Swipe your finger across neighboring letters to spell the hidden word.','Gizli kelimeyi bulmak için parmağını komşu harflerin üzerinde kaydır.','Deslize o dedo por letras vizinhas para formar a palavra escondida.','Wische mit dem Finger über benachbarte Buchstaben, um das versteckte Wort zu bilden.','Fais glisser ton doigt sur des lettres voisines pour former le mot caché.','Desliza el dedo por letras vecinas para formar la palabra oculta.','Scorri il dito sulle lettere vicine per comporre la parola nascosta.','Проведи пальцем по соседним буквам, чтобы собрать загаданное слово.'),
(49,'The letters may spell other words, but only the hidden one counts.','Harflerden başka kelimeler de çıkabilir ama yalnızca gizli olan sayılır.','As letras podem formar outras palavras, mas só vale a escondida.','Die Buchstaben ergeben oft auch andere Wörter, doch nur das gesuchte zählt.','Les lettres peuvent former d''autres mots, mais seul le mot caché compte.','Las letras pueden formar otras palabras, pero solo vale la oculta.','Le lettere possono formare altre parole, ma vale solo quella nascosta.','Из букв могут сложиться и другие слова, но засчитается только загаданное.'),
(50,'The boxes show each word''s length. Find one, and the letters above it fall.','Kutular kelimenin uzunluğunu gösterir. Kelimeyi bulunca üstündeki harfler düşer.','As casas mostram o tamanho de cada palavra. Ache uma e as letras de cima caem.','Die Kästchen zeigen die Wortlänge. Findest du ein Wort, rutschen die Buchstaben nach.','Les cases donnent la longueur des mots. Trouves-en un et les lettres du dessus tombent.','Las casillas indican el largo de cada palabra. Encuentra una y caen las letras de arriba.','Le caselle indicano la lunghezza delle parole. Trovane una e le lettere sopra cadono.','Клетки показывают длину слова. Найди его, и буквы над ним упадут вниз.'),
(51,'Order matters! If you get stuck, tap undo to take a word back.','Sıra önemli! Takılırsan geri al düğmesine dokun, son kelime tahtaya dönsün.','A ordem importa! Se travar, toque em desfazer para devolver uma palavra.','Die Reihenfolge zählt! Steckst du fest, nimm mit dem Pfeil ein Wort zurück.','L''ordre compte ! Si ça bloque, touche le bouton Annuler pour remettre un mot.','¡El orden importa! Si te atascas, toca deshacer para devolver una palabra.','L''ordine conta! Se ti blocchi, tocca Annulla per rimettere a posto una parola.','Порядок важен! Если не выходит, нажми кнопку отмены и верни слово на поле.'),
(52,'Need a nudge? Spend coins on a hint.','Yardım mı lazım? Altınlarınla ipucu al.','Precisa de uma ajudinha? Troque moedas por uma dica.','Brauchst du Hilfe? Für Münzen bekommst du einen Tipp.','Besoin d''un coup de pouce ? Échange des pièces contre un indice.','¿Necesitas una ayudita? Cambia monedas por una pista.','Ti serve una mano? Usa le monete per avere un aiuto.','Нужна помощь? Возьми подсказку за монеты.'),
(53,'Reveals one letter of a word.','Kelimenin bir harfini gösterir.','Revela uma letra de uma palavra.','Deckt einen Buchstaben eines Wortes auf.','Révèle une lettre d''un mot.','Revela una letra de una palabra.','Svela una lettera di una parola.','Открывает одну букву слова.'),
(54,'Reveals a whole word.','Kelimenin tamamını gösterir.','Revela uma palavra inteira.','Deckt ein ganzes Wort auf.','Révèle un mot entier.','Revela una palabra entera.','Svela una parola intera.','Открывает слово целиком.'),
(55,'Reveals a word and its place on the board.','Kelimeyi ve tahtadaki yerini gösterir.','Revela uma palavra e o lugar dela no tabuleiro.','Zeigt ein Wort und seinen Weg auf dem Spielfeld.','Révèle un mot et sa position dans la grille.','Revela una palabra y su lugar en el tablero.','Svela una parola e il suo percorso sulla griglia.','Открывает слово и его место на поле.'),
(56,'Coin store','Altın mağazası','Loja de moedas','Münzshop','Boutique','Tienda de monedas','Negozio di monete','Магазин монет'),
(58,'+% bonus coins','+% altın hediye','+% moedas extras','+% Bonusmünzen','+% pièces bonus','+% monedas extra','+% monete bonus','+% в подарок'),
(59,'Yes, gladly','Seve seve','Sim, claro','Ja, gern','Avec plaisir','Sí, claro','Sì, volentieri','Да, конечно'),
(60,'Help center','Yardım merkezi','Central de ajuda','Hilfe','Centre d''aide','Centro de ayuda','Guida','Помощь'),
(62,'[{"T":"Playing","L":[{"Q":"How do I spell a word?","A":"Swipe your finger from letter to letter and lift it on the last one. You can move up, down, sideways and diagonally, and use each tile only once."},{"Q":"Which word am I looking for?","A":"The clue above the board names the category of the next word, and the outlined boxes under the board show how many letters it has."},{"Q":"Why was my word not accepted?","A":"Each level hides its own words, and only those count. Look for another word that fits the clue and the number of boxes."},{"Q":"What if no word can be traced?","A":"Letters fall when a word leaves, so the order and the tiles you choose matter. When the undo button spins, tap it to take a word back, then try another way."}]},{"T":"Hints and coins","L":[{"Q":"What do the hints do?","A":"For 1 coin you see one letter, for 7 coins a whole word, and for 15 coins a word and its place on the board."},{"Q":"How do I get more coins?","A":"Collect the daily reward, finish a pack for the first time or watch a video. You can also buy coins in the store."},{"Q":"How does the daily reward work?","A":"Come back every day to collect it. It grows from 1 coin on the first day to 13 on the seventh. If you miss a day, it starts again from the first."},{"Q":"Do I lose my hints if I leave a level?","A":"No. The letters you have revealed are still there when you come back to finish the level."}]},{"T":"Packs and progress","L":[{"Q":"How do I unlock levels and packs?","A":"Solve a level to open the next one. Solve every level of a pack to open the next pack. The boards grow from 2 x 2 to 7 x 7 on the way."},{"Q":"Can I play a level again?","A":"Yes. Open its pack and tap any level that you have solved."},{"Q":"Is my progress saved?","A":"Yes. Your solved levels and your coins are saved on this device as you play."}]},{"T":"Settings","L":[{"Q":"How do I change the language?","A":"Open the menu, tap Language and pick a flag. Each language has its own puzzles and keeps its own progress."},{"Q":"How do I turn the sound off?","A":"Open the menu, tap Sound and tap the switch."},{"Q":"How do I report a problem?","A":"Open the menu and tap Contact us to send us an email."}]}]','[{"T":"Oynanış","L":[{"Q":"Nasıl kelime oluştururum?","A":"Parmağını harften harfe kaydır ve son harfte parmağını kaldır. Yukarı, aşağı, yana ve çapraz gidebilirsin. Her taşı yalnızca bir kez kullanabilirsin."},{"Q":"Hangi kelimeyi arıyorum?","A":"Tahtanın üstündeki yazı sıradaki kelimenin konusunu, altındaki çerçeveli kutular ise kaç harfli olduğunu gösterir."},{"Q":"Kelimem neden kabul edilmedi?","A":"Her bölümde belirli kelimeler gizlidir ve yalnızca onlar sayılır. Konuya ve kutu sayısına uyan başka bir kelime ara."},{"Q":"Hiçbir kelime kurulamıyorsa ne yapmalıyım?","A":"Bir kelime çıkınca harfler düşer; bu yüzden sıra da seçtiğin taşlar da önemlidir. Geri al düğmesi dönüyorsa ona dokunup son kelimeyi geri getir ve başka bir yol dene."}]},{"T":"İpuçları ve altınlar","L":[{"Q":"İpuçları ne işe yarar?","A":"1 altınla bir harfi, 7 altınla bir kelimenin tamamını, 15 altınla da bir kelimeyi ve tahtadaki yerini görürsün."},{"Q":"Nasıl daha çok altın kazanırım?","A":"Günlük ödülü al, bir paketi ilk kez bitir ya da video izle. Mağazadan da altın satın alabilirsin."},{"Q":"Günlük ödül nasıl işler?","A":"Her gün gelip ödülünü al. İlk gün 1 altın olan ödül, yedinci gün 13 altına çıkar. Bir gün kaçırırsan baştan başlar."},{"Q":"Bölümden çıkarsam ipuçlarım kaybolur mu?","A":"Hayır. Bölümü bitirmek için döndüğünde açtığın harfler yerinde durur."}]},{"T":"Paketler ve ilerleme","L":[{"Q":"Yeni bölümleri ve paketleri nasıl açarım?","A":"Bir bölümü çözünce sonraki bölüm, bir paketin bütün bölümlerini çözünce de sonraki paket açılır. İlerledikçe tahta büyür: 2 x 2 ile başlar, 7 x 7 ile biter."},{"Q":"Bir bölümü yeniden oynayabilir miyim?","A":"Evet. Paketi aç ve çözdüğün bölümlerden birine dokun."},{"Q":"İlerlemem kaydediliyor mu?","A":"Evet. Çözdüğün bölümler ve altınların, sen oynadıkça bu cihaza kaydedilir."}]},{"T":"Ayarlar","L":[{"Q":"Dili nasıl değiştiririm?","A":"Menüyü aç, “Dil” seçeneğine dokun ve bir bayrak seç. Her dilin bulmacaları ve ilerlemesi ayrıdır."},{"Q":"Sesi nasıl kapatırım?","A":"Menüyü aç, önce “Ses” seçeneğine, sonra düğmeye dokun."},{"Q":"Bir sorunu nasıl bildiririm?","A":"Menüyü aç ve “Bize yaz” seçeneğine dokunarak bize e-posta gönder."}]}]','[{"T":"Como jogar","L":[{"Q":"Como formo uma palavra?","A":"Deslize o dedo de letra em letra e solte na última. Vale ir para cima, para baixo, para os lados e na diagonal, usando cada peça uma só vez."},{"Q":"Que palavra devo procurar?","A":"A pista acima do tabuleiro diz a categoria da próxima palavra, e as casas destacadas abaixo dele mostram quantas letras ela tem."},{"Q":"Por que minha palavra não foi aceita?","A":"Cada nível esconde suas próprias palavras, e só elas valem. Procure outra que combine com a pista e com o número de casas."},{"Q":"E se não der para formar nenhuma palavra?","A":"As letras caem quando uma palavra sai, então a ordem e as peças escolhidas importam. Quando o botão de desfazer girar, toque nele para devolver uma palavra e tente de outro jeito."}]},{"T":"Dicas e moedas","L":[{"Q":"O que as dicas fazem?","A":"Por 1 moeda você vê uma letra; por 7, uma palavra inteira; e por 15, uma palavra e o lugar dela no tabuleiro."},{"Q":"Como ganho mais moedas?","A":"Resgate o prêmio diário, conclua um pacote pela primeira vez ou assista a um vídeo. Você também pode comprar moedas na loja."},{"Q":"Como funciona o prêmio diário?","A":"Volte todo dia para resgatá-lo. Ele cresce de 1 moeda no primeiro dia até 13 no sétimo. Se você pular um dia, a contagem recomeça."},{"Q":"Perco as dicas se sair de um nível?","A":"Não. As letras reveladas continuam lá quando você volta para terminar o nível."}]},{"T":"Pacotes e progresso","L":[{"Q":"Como desbloqueio níveis e pacotes?","A":"Resolva um nível para abrir o seguinte. Resolva todos os níveis de um pacote para abrir o próximo. Pelo caminho, os tabuleiros crescem de 2 x 2 até 7 x 7."},{"Q":"Posso jogar um nível de novo?","A":"Sim. Abra o pacote e toque em qualquer nível que você já resolveu."},{"Q":"Meu progresso fica salvo?","A":"Sim. Os níveis resolvidos e as moedas são salvos neste aparelho enquanto você joga."}]},{"T":"Ajustes","L":[{"Q":"Como mudo o idioma?","A":"Abra o menu, toque em Idioma e escolha uma bandeira. Cada idioma tem seus próprios desafios e seu próprio progresso."},{"Q":"Como desligo o som?","A":"Abra o menu, toque em Som e depois no botão de ligar e desligar."},{"Q":"Como relato um problema?","A":"Abra o menu e toque em Fale conosco para nos mandar um e-mail."}]}]','[{"T":"Spielen","L":[{"Q":"Wie bilde ich ein Wort?","A":"Wische mit dem Finger von Buchstabe zu Buchstabe und heb ihn beim letzten ab. Es geht nach oben, nach unten, zur Seite und diagonal. Jeden Stein darfst du nur einmal verwenden."},{"Q":"Welches Wort suche ich?","A":"Der Hinweis über dem Spielfeld nennt die Kategorie des nächsten Wortes. Die umrandeten Kästchen unter dem Spielfeld zeigen, wie viele Buchstaben es hat."},{"Q":"Warum zählt mein Wort nicht?","A":"In jedem Level sind bestimmte Wörter versteckt, und nur diese zählen. Suche ein anderes Wort, das zum Hinweis und zur Zahl der Kästchen passt."},{"Q":"Was, wenn sich kein Wort bilden lässt?","A":"Buchstaben rutschen nach, also zählen die Reihenfolge und die gewählten Steine. Dreht sich der Rückgängig-Pfeil, tippe darauf: So nimmst du ein Wort zurück."}]},{"T":"Tipps und Münzen","L":[{"Q":"Was bringen die Tipps?","A":"Für 1 Münze siehst du einen Buchstaben, für 7 Münzen ein ganzes Wort und für 15 Münzen ein Wort samt seinem Weg auf dem Spielfeld."},{"Q":"Wie bekomme ich mehr Münzen?","A":"Hol dir den Tagesbonus, schließe ein Paket zum ersten Mal ab oder sieh dir ein Video an. Du kannst Münzen auch im Shop kaufen."},{"Q":"Wie funktioniert der Tagesbonus?","A":"Schau jeden Tag vorbei und hol ihn ab. Er steigt von 1 Münze am ersten Tag auf 13 am siebten. Lässt du einen Tag aus, geht es von vorn los."},{"Q":"Bleiben Tipps, wenn ich ein Level verlasse?","A":"Ja. Die aufgedeckten Buchstaben sind noch da, wenn du zurückkommst, um das Level zu lösen."}]},{"T":"Pakete und Fortschritt","L":[{"Q":"Wie schalte ich Level und Pakete frei?","A":"Löse ein Level, um das nächste zu öffnen. Löse alle Level eines Pakets, um das nächste Paket zu öffnen. Dabei wächst das Spielfeld von 2 x 2 auf 7 x 7."},{"Q":"Kann ich ein Level noch einmal spielen?","A":"Ja. Öffne das Paket und tippe auf ein Level, das du schon gelöst hast."},{"Q":"Wird mein Fortschritt gespeichert?","A":"Ja. Deine gelösten Level und deine Münzen werden beim Spielen auf diesem Gerät gespeichert."}]},{"T":"Einstellungen","L":[{"Q":"Wie ändere ich die Sprache?","A":"Öffne das Menü, tippe auf „Sprache“ und wähle eine Flagge. Jede Sprache hat ihre eigenen Rätsel und ihren eigenen Spielstand."},{"Q":"Wie schalte ich den Ton aus?","A":"Öffne das Menü, tippe auf „Ton“ und dann auf den Schalter."},{"Q":"Wie melde ich ein Problem?","A":"Öffne das Menü und tippe auf „Schreib uns“, um uns eine E-Mail zu schicken."}]}]','[{"T":"Le jeu","L":[{"Q":"Comment former un mot ?","A":"Fais glisser ton doigt de lettre en lettre et relâche-le sur la dernière. Tu peux aller vers le haut, le bas, les côtés et en diagonale, en utilisant chaque tuile une seule fois."},{"Q":"Quel mot dois-je chercher ?","A":"Le thème du prochain mot s''affiche au-dessus de la grille, et les cases encadrées en dessous indiquent son nombre de lettres."},{"Q":"Pourquoi mon mot est-il refusé ?","A":"Chaque niveau cache ses propres mots, et eux seuls comptent. Cherche un autre mot qui correspond au thème et au nombre de cases."},{"Q":"Et si aucun mot ne peut être tracé ?","A":"Les lettres tombent quand un mot s''en va : l''ordre et les tuiles choisies comptent donc. Quand le bouton Annuler tourne, touche-le pour remettre un mot, puis essaie autrement."}]},{"T":"Indices et pièces","L":[{"Q":"À quoi servent les indices ?","A":"Pour 1 pièce, tu vois une lettre ; pour 7 pièces, un mot entier ; pour 15 pièces, un mot et sa position dans la grille."},{"Q":"Comment gagner des pièces ?","A":"Récupère le cadeau du jour, termine un pack pour la première fois ou regarde une vidéo. Tu peux aussi acheter des pièces dans la boutique."},{"Q":"Comment marche le cadeau du jour ?","A":"Reviens chaque jour le récupérer. Il passe de 1 pièce le premier jour à 13 le septième. Si tu manques un jour, la série repart du début."},{"Q":"Mes indices restent-ils si je quitte un niveau ?","A":"Oui. Les lettres révélées sont toujours là quand tu reviens terminer le niveau."}]},{"T":"Packs et progression","L":[{"Q":"Comment débloquer niveaux et packs ?","A":"Réussis un niveau pour ouvrir le suivant. Réussis tous les niveaux d''un pack pour ouvrir le pack suivant. En chemin, les grilles passent de 2 x 2 à 7 x 7."},{"Q":"Puis-je rejouer un niveau ?","A":"Oui. Ouvre son pack et touche un niveau que tu as déjà réussi."},{"Q":"Ma progression est-elle enregistrée ?","A":"Oui. Tes niveaux réussis et tes pièces sont enregistrés sur cet appareil au fil du jeu."}]},{"T":"Réglages","L":[{"Q":"Comment changer de langue ?","A":"Ouvre le menu, touche Langue et choisis un drapeau. Chaque langue a ses propres grilles et sa propre progression."},{"Q":"Comment couper le son ?","A":"Ouvre le menu, touche Son, puis l''interrupteur."},{"Q":"Comment signaler un problème ?","A":"Ouvre le menu et touche Nous contacter pour nous envoyer un e-mail."}]}]','[{"T":"El juego","L":[{"Q":"¿Cómo formo una palabra?","A":"Desliza el dedo de letra en letra y suelta en la última. Puedes ir hacia arriba, hacia abajo, a los lados y en diagonal, usando cada ficha una sola vez."},{"Q":"¿Qué palabra tengo que buscar?","A":"Sobre el tablero aparece el tema de la siguiente palabra, y las casillas resaltadas de abajo indican cuántas letras tiene."},{"Q":"¿Por qué no se acepta mi palabra?","A":"Cada nivel esconde sus propias palabras y solo valen esas. Busca otra que encaje con el tema y con el número de casillas."},{"Q":"¿Y si no puedo formar ninguna palabra?","A":"Las letras caen cuando sale una palabra, así que importan el orden y las fichas que eliges. Cuando gire el botón de deshacer, tócalo para devolver una palabra y prueba de otra forma."}]},{"T":"Pistas y monedas","L":[{"Q":"¿Para qué sirven las pistas?","A":"Por 1 moneda ves una letra; por 7, una palabra entera; y por 15, una palabra y su lugar en el tablero."},{"Q":"¿Cómo consigo más monedas?","A":"Recoge el premio diario, completa un paquete por primera vez o mira un vídeo. También puedes comprar monedas en la tienda."},{"Q":"¿Cómo funciona el premio diario?","A":"Vuelve cada día para recogerlo. Crece desde 1 moneda el primer día hasta 13 el séptimo. Si te saltas un día, vuelve a empezar desde el primero."},{"Q":"¿Pierdo las pistas si salgo de un nivel?","A":"No. Las letras reveladas siguen ahí cuando vuelves para terminar el nivel."}]},{"T":"Paquetes y progreso","L":[{"Q":"¿Cómo desbloqueo niveles y paquetes?","A":"Resuelve un nivel para abrir el siguiente. Resuelve todos los niveles de un paquete para abrir el próximo. Por el camino, los tableros crecen de 2 x 2 a 7 x 7."},{"Q":"¿Puedo repetir un nivel?","A":"Sí. Abre su paquete y toca cualquier nivel que ya hayas resuelto."},{"Q":"¿Se guarda mi progreso?","A":"Sí. Tus niveles resueltos y tus monedas se guardan en este dispositivo mientras juegas."}]},{"T":"Ajustes","L":[{"Q":"¿Cómo cambio el idioma?","A":"Abre el menú, toca Idioma y elige una bandera. Cada idioma tiene sus propios tableros y su propio progreso."},{"Q":"¿Cómo quito el sonido?","A":"Abre el menú, toca Sonido y luego el interruptor."},{"Q":"¿Cómo informo de un problema?","A":"Abre el menú y toca Contacto para enviarnos un correo."}]}]','[{"T":"Il gioco","L":[{"Q":"Come compongo una parola?","A":"Scorri il dito da una lettera all''altra e staccalo sull''ultima. Puoi andare in alto, in basso, di lato e in diagonale, usando ogni tessera una sola volta."},{"Q":"Quale parola devo cercare?","A":"L''indizio sopra la griglia è la categoria della prossima parola, e le caselle evidenziate in basso mostrano quante lettere ha."},{"Q":"Perché la mia parola non è valida?","A":"Ogni livello nasconde le sue parole, e valgono solo quelle. Cercane un''altra adatta all''indizio e al numero di caselle."},{"Q":"E se non posso tracciare nessuna parola?","A":"Quando una parola esce, le lettere cadono: perciò contano l''ordine e le tessere che scegli. Se il pulsante Annulla gira, toccalo per rimettere a posto una parola e prova in un altro modo."}]},{"T":"Aiuti e monete","L":[{"Q":"A cosa servono gli aiuti?","A":"Con 1 moneta vedi una lettera, con 7 una parola intera e con 15 una parola e il suo percorso sulla griglia."},{"Q":"Come ottengo altre monete?","A":"Ritira il premio del giorno, completa un pacchetto per la prima volta o guarda un video. Puoi anche comprare monete nel negozio."},{"Q":"Come funziona il premio del giorno?","A":"Torna ogni giorno a ritirarlo. Cresce da 1 moneta il primo giorno a 13 il settimo. Se salti un giorno, si riparte dal primo."},{"Q":"Perdo gli aiuti se esco da un livello?","A":"No. Le lettere svelate sono ancora lì quando torni a finire il livello."}]},{"T":"Pacchetti e progressi","L":[{"Q":"Come sblocco livelli e pacchetti?","A":"Risolvi un livello per aprire il successivo. Risolvi tutti i livelli di un pacchetto per aprire quello dopo. Strada facendo, le griglie crescono da 2 x 2 a 7 x 7."},{"Q":"Posso rigiocare un livello?","A":"Sì. Apri il suo pacchetto e tocca un livello che hai già risolto."},{"Q":"I miei progressi vengono salvati?","A":"Sì. I livelli risolti e le monete vengono salvati su questo dispositivo mentre giochi."}]},{"T":"Impostazioni","L":[{"Q":"Come cambio la lingua?","A":"Apri il menu, tocca Lingua e scegli una bandiera. Ogni lingua ha le sue griglie e i suoi progressi."},{"Q":"Come disattivo l''audio?","A":"Apri il menu, tocca Audio e poi l''interruttore."},{"Q":"Come segnalo un problema?","A":"Apri il menu e tocca Contattaci per mandarci un''e-mail."}]}]','[{"T":"Игра","L":[{"Q":"Как собрать слово?","A":"Веди пальцем от буквы к букве и подними его на последней. Двигаться можно вверх, вниз, в стороны и по диагонали. Каждую фишку можно использовать только один раз."},{"Q":"Какое слово нужно искать?","A":"Над полем указана тема следующего слова, а выделенные клетки под полем показывают, сколько в нём букв."},{"Q":"Почему моё слово не засчитано?","A":"На каждом уровне загаданы свои слова, и засчитываются только они. Поищи другое слово, которое подходит по теме и числу клеток."},{"Q":"Что делать, если слова не собираются?","A":"Когда слово исчезает, буквы падают, поэтому важны и порядок слов, и выбор фишек. Если кнопка отмены вращается, нажми на неё, чтобы вернуть слово, и попробуй иначе."}]},{"T":"Подсказки и монеты","L":[{"Q":"Что дают подсказки?","A":"За 1 монету откроется одна буква, за 7 монет — целое слово, а за 15 — слово и его место на поле."},{"Q":"Как получить больше монет?","A":"Забирай ежедневную награду, проходи новые наборы или смотри видео. А ещё монеты можно купить в магазине."},{"Q":"Как устроена ежедневная награда?","A":"Заходи за ней каждый день. Она растёт с 1 монеты в первый день до 13 в седьмой. Если пропустить день, отсчёт начнётся заново."},{"Q":"Пропадут ли подсказки, если выйти из уровня?","A":"Нет. Открытые буквы останутся на месте, когда ты вернёшься, чтобы закончить уровень."}]},{"T":"Наборы и прогресс","L":[{"Q":"Как открыть новые уровни и наборы?","A":"Пройди уровень, и откроется следующий. Пройди все уровни набора, и откроется новый набор. Поле постепенно вырастет с 2 x 2 до 7 x 7."},{"Q":"Можно ли пройти уровень ещё раз?","A":"Да. Открой набор и выбери любой пройденный уровень."},{"Q":"Сохраняется ли мой прогресс?","A":"Да. Пройденные уровни и монеты сохраняются на этом устройстве по ходу игры."}]},{"T":"Настройки","L":[{"Q":"Как сменить язык?","A":"Открой меню, нажми «Язык» и выбери флаг. У каждого языка свои головоломки и свой прогресс."},{"Q":"Как выключить звук?","A":"Открой меню, выбери «Звук» и нажми на переключатель."},{"Q":"Как сообщить о проблеме?","A":"Открой меню и нажми «Написать нам», чтобы отправить нам письмо."}]}]'),
(63,'More games','Diğer oyunlar','Mais jogos','Mehr Spiele','Plus de jeux','Más juegos','Altri giochi','Другие игры'),
(64,'Privacy policy','Gizlilik politikası','Política de privacidade','Datenschutzerklärung','Règles de confidentialité','Política de privacidad','Informativa sulla privacy','Конфиденциальность'),
(74,'Yes','Evet','Sim','Ja','Oui','Sí','Sì','Да'),
(75,'No','Hayır','Não','Nein','Non','No','No','Нет'),
(78,'Play','Oyna','Jogar','Spielen','Jouer','Jugar','Gioca','Играть'),
(79,'How can we help?','Yardım mı lazım?','Como podemos ajudar?','Brauchst du Hilfe?','Besoin d''aide ?','¿En qué te ayudamos?','Serve aiuto?','Чем помочь?'),
(80,'Sound effects','Ses efektleri','Efeitos sonoros','Soundeffekte','Effets sonores','Efectos de sonido','Effetti sonori','Звуковые эффекты'),
(82,'This is your clue','Bu, kelimenin konusu','Esta é a sua pista','Das ist dein Hinweis','Voici le thème du mot','Este es el tema','Ecco il tuo indizio','Это тема слова'),
(83,'Here is the first letter!','İşte ilk harf!','Aqui está a primeira letra!','Hier ist der erste Buchstabe!','Voici la première lettre !','¡Aquí tienes la primera letra!','Ecco la prima lettera!','Вот первая буква!'),
(84,'Here is the whole word!','İşte kelimenin tamamı!','Aqui está a palavra inteira!','Hier ist das ganze Wort!','Voici le mot entier !','¡Aquí tienes la palabra entera!','Ecco la parola intera!','А вот и всё слово!'),
(85,'Here is the word, and the numbers show its path!','İşte kelime! Sayılar da yolunu gösteriyor.','Aqui está a palavra, e os números mostram o caminho!','Hier ist das Wort, und die Zahlen zeigen seinen Weg!','Voici le mot, et les numéros montrent son chemin !','¡Aquí está la palabra, y los números marcan su camino!','Ecco la parola: i numeri ne mostrano il percorso!','Вот слово, а цифры показывают его путь!'),
(88,'Privacy settings','Gizlilik ayarları','Ajustes de privacidade','Datenschutzoptionen','Choix de confidentialité','Ajustes de privacidad','Impostazioni privacy','Настройки приватности'),
(89,'Tap the dot to hide or show the numbers on the board.','Tahtadaki sayıları gizlemek ya da göstermek için noktaya dokun.','Toque na bolinha para ocultar ou mostrar os números no tabuleiro.','Tippe auf den Punkt, um die Zahlen aus- oder einzublenden.','Touche la pastille pour masquer ou afficher les numéros de la grille.','Toca el punto para ocultar o mostrar los números del tablero.','Tocca il pallino per nascondere o mostrare i numeri sulla griglia.','Нажми на кружок, чтобы скрыть или показать цифры на поле.'),
(90,'Confirming…','Onaylanıyor…','Confirmando…','Wird bestätigt…','Confirmation en cours…','Confirmando…','Conferma in corso…','Проверка оплаты…'),
(91,'Yes!','Evet!','Sim!','Ja!','Oui !','¡Sí!','Sì!','Да!'),
(92,'Next pack:','Sıradaki paket:','Próximo pacote:','Nächstes Paket:','Pack suivant :','Próximo paquete:','Nuovo pacchetto:','Следующий набор:'),
(93,'Free (test)','Ücretsiz (test)','Grátis (teste)','Gratis (Test)','Gratuit (test)','Gratis (prueba)','Gratis (prova)','Бесплатно (тест)'),
(94,'The page could not be opened.','Sayfa açılamadı.','Não foi possível abrir a página.','Die Seite ließ sich nicht öffnen.','Impossible d''ouvrir la page.','No se pudo abrir la página.','Impossibile aprire la pagina.','Не удалось открыть страницу.'),
(95,'No mail app could be opened.','E-posta uygulaması açılamadı.','Não foi possível abrir o e-mail.','Kein E-Mail-Programm verfügbar.','Impossible d''ouvrir la messagerie.','No se pudo abrir el correo.','Impossibile aprire la posta.','Не удалось открыть почту.'),
(96,'Your progress was damaged. Nothing of it could be kept.','Kayıtlı ilerlemen bozulmuş. Hiçbir şey kurtarılamadı.','Seu progresso estava danificado. Nada pôde ser recuperado.','Dein Spielstand war beschädigt. Nichts ließ sich retten.','Ta progression était endommagée. Rien n''a pu être récupéré.','Tu progreso estaba dañado. No se pudo recuperar nada.','I dati salvati erano danneggiati. Non si è recuperato nulla.','Сохранение было повреждено. Восстановить ничего не удалось.'),
(97,'Your progress was damaged. Kept: levels %, words %, hints %','İlerlemen bozulmuş. Kurtarılan: bölüm %, kelime %, ipucu %','Progresso danificado. Salvamos: níveis %, palavras %, dicas %','Spielstand beschädigt. Gerettet: Level %, Wörter %, Tipps %','Progression abîmée. Récupérés : niveaux %, mots %, indices %','Progreso dañado. Recuperamos: niveles %, palabras %, pistas %','Dati danneggiati. Recuperati: livelli %, parole %, aiuti %','Сбой сохранения. Уцелело уровней: %, слов: %, подсказок: %'),
(98,'The damaged file is kept as %.','Bozuk dosya % adıyla saklandı.','O arquivo danificado foi guardado como %.','Die beschädigte Datei ist als % gesichert.','Le fichier endommagé est conservé sous le nom %.','El archivo dañado se guardó como %.','Il file danneggiato è conservato come %.','Повреждённый файл сохранён как %.'),
(99,'Some settings could not be read. The rest is kept.','Bazı ayarlar okunamadı. Gerisi korundu.','Alguns ajustes não puderam ser lidos. O resto foi mantido.','Einige Einstellungen waren unlesbar. Der Rest ist erhalten.','Certains réglages étaient illisibles. Le reste est conservé.','Algunos ajustes no se pudieron leer. El resto se conserva.','Alcune impostazioni erano illeggibili. Il resto è salvo.','Часть настроек не удалось прочитать. Остальное сохранено.'),
(105,'Progress not saved. The device is full.','İlerleme kaydedilmedi. Cihazda yer yok.','Progresso não salvo. O aparelho está cheio.','Nicht gespeichert. Das Gerät ist voll.','Progression non sauvegardée. L''appareil est plein.','Progreso no guardado. El dispositivo está lleno.','Progressi non salvati. Il dispositivo è pieno.','Прогресс не сохранён. На устройстве нет места.'),
(106,'Progress not saved. Another app is using the save.','İlerleme kaydedilmedi. Dosya başka bir uygulamada açık.','Progresso não salvo. Outro app está usando o arquivo.','Nicht gespeichert. Eine andere App nutzt den Spielstand.','Progression non sauvegardée. Une autre appli bloque le fichier.','Progreso no guardado. Otra app está usando el archivo.','Progressi non salvati. Un''altra app sta usando il file.','Прогресс не сохранён. Файл занят другим приложением.'),
(107,'Progress not saved. The save cannot be written.','İlerleme kaydedilmedi. Dosyaya yazılamıyor.','Progresso não salvo. Não é possível gravar o arquivo.','Nicht gespeichert. Kein Schreibzugriff auf den Spielstand.','Progression non sauvegardée. Écriture impossible.','Progreso no guardado. No se puede escribir el archivo.','Progressi non salvati. Impossibile scrivere il file.','Прогресс не сохранён. Запись в файл невозможна.'),
(108,'Waiting to save…','Kaydetmek için bekleniyor…','Aguardando para salvar…','Warten aufs Speichern…','Sauvegarde en attente…','Esperando para guardar…','In attesa di salvare…','Ждём сохранения…'),
(109,'The purchase did not go through.','Satın alma tamamlanmadı.','A compra não foi concluída.','Der Kauf hat nicht geklappt.','L''achat n''a pas abouti.','La compra no se completó.','L''acquisto non è riuscito.','Покупка не прошла.'),
(110,'The store could not be reached.','Mağazaya ulaşılamadı.','Não foi possível acessar a loja.','Der Shop ist nicht erreichbar.','Impossible de joindre la boutique.','No se pudo conectar con la tienda.','Il negozio non è raggiungibile.','Не удалось связаться с магазином.'),
(111,'The store did not answer in time.','Mağaza zamanında yanıt vermedi.','A loja não respondeu a tempo.','Der Shop hat nicht geantwortet.','La boutique n''a pas répondu.','La tienda no respondió a tiempo.','Il negozio non ha risposto.','Магазин не ответил вовремя.'),
(115,'Rewarded video','Ödüllü video','Vídeo premiado','Video','Vidéo','Vídeo','Video','Видео'),
(116,'Want to watch a video and earn a coin?','Bir video izleyip 1 altın kazanmak ister misin?','Assistir a um vídeo e ganhar uma moeda?','Ein Video ansehen und eine Münze verdienen?','Regarder une vidéo et gagner une pièce ?','¿Ver un vídeo y ganar una moneda?','Vuoi guardare un video e guadagnare una moneta?','Посмотреть видео и заработать монету?'),
(117,'coins','altın','moedas','Münzen','pièces','monedas','monete','монеты'),
(118,'You can''t hold that many coins.','Bu kadar altın sığmaz.','Seriam moedas demais.','Das wären zu viele Münzen.','Ce serait trop de pièces.','Serían demasiadas monedas.','Sarebbero troppe monete.','Столько монет не поместится.'),
(119,'Progress not loaded yet. Another app is using the save.','İlerleme henüz yüklenmedi. Dosya başka bir uygulamada açık.','Progresso ainda não carregado. Outro app está usando o arquivo.','Noch nicht geladen. Eine andere App nutzt den Spielstand.','Progression pas encore chargée. Une autre appli bloque le fichier.','Progreso aún no cargado. Otra app está usando el archivo.','Progressi non ancora caricati. Un''altra app sta usando il file.','Прогресс ещё не загружен. Файл занят другим приложением.'),
(120,'Progress not loaded yet. The save cannot be read.','İlerleme henüz yüklenmedi. Dosya okunamıyor.','Progresso ainda não carregado. Não é possível ler o arquivo.','Noch nicht geladen. Der Spielstand ist nicht lesbar.','Progression pas encore chargée. Lecture impossible.','Progreso aún no cargado. No se puede leer el archivo.','Progressi non ancora caricati. Impossibile leggere il file.','Прогресс ещё не загружен. Чтение файла невозможно.'),
(121,'Some settings could not be read. Your coins were lost.','Bazı ayarlar okunamadı. Altınların kayboldu.','Alguns ajustes não puderam ser lidos. Suas moedas se perderam.','Einstellungen zum Teil unlesbar. Deine Münzen sind verloren.','Des réglages étaient illisibles. Tes pièces sont perdues.','Algunos ajustes no se pudieron leer. Tus monedas se perdieron.','Impostazioni in parte illeggibili. Le tue monete sono andate perse.','Часть настроек не удалось прочитать. Монеты потеряны.');

DELETE FROM feedback_text;

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(101,'Well done!',1),
(102,'Brilliant!',1),
(103,'Excellent!',1),
(104,'Wonderful!',1),
(105,'Nicely spotted!',1),
(106,'Superb!',1),
(107,'Great job!',1),
(108,'Sharp eyes!',1),
(109,'Splendid!',1),
(110,'You did it!',1),
(111,'Fantastic!',1),
(112,'Way to go!',1),
(113,'Impressive!',1),
(114,'Word wizard!',1);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(201,'Aferin!',2),
(202,'Harika!',2),
(203,'Mükemmel!',2),
(204,'Şahane!',2),
(205,'İyi yakaladın!',2),
(206,'Süper!',2),
(207,'Eline sağlık!',2),
(208,'Gözünden kaçmaz!',2),
(209,'Muhteşem!',2),
(210,'Başardın!',2),
(211,'Olağanüstü!',2),
(212,'Böyle devam!',2),
(213,'Helal olsun!',2),
(214,'Kelime ustası!',2);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(301,'Muito bem!',3),
(302,'Brilhante!',3),
(303,'Excelente!',3),
(304,'Maravilha!',3),
(305,'Mandou bem!',3),
(306,'Arrasou!',3),
(307,'Bom trabalho!',3),
(308,'Olho de águia!',3),
(309,'Sensacional!',3),
(310,'Você conseguiu!',3),
(311,'Fantástico!',3),
(312,'É isso aí!',3),
(313,'Impressionante!',3),
(314,'Show de bola!',3);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(401,'Gut gemacht!',4),
(402,'Klasse!',4),
(403,'Ausgezeichnet!',4),
(404,'Wunderbar!',4),
(405,'Gut erkannt!',4),
(406,'Spitze!',4),
(407,'Stark!',4),
(408,'Adlerauge!',4),
(409,'Großartig!',4),
(410,'Geschafft!',4),
(411,'Fantastisch!',4),
(412,'Weiter so!',4),
(413,'Hut ab!',4),
(414,'Wortgenie!',4);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(501,'Bravo !',5),
(502,'Génial !',5),
(503,'Excellent !',5),
(504,'Magnifique !',5),
(505,'Bien vu !',5),
(506,'Superbe !',5),
(507,'Beau travail !',5),
(508,'Quel talent !',5),
(509,'Splendide !',5),
(510,'Tu as réussi !',5),
(511,'Fantastique !',5),
(512,'Bien joué !',5),
(513,'Impressionnant !',5),
(514,'Chapeau !',5);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(601,'¡Muy bien!',6),
(602,'¡Brillante!',6),
(603,'¡Excelente!',6),
(604,'¡De maravilla!',6),
(605,'¡Bien visto!',6),
(606,'¡Genial!',6),
(607,'¡Buen trabajo!',6),
(608,'¡Vista de lince!',6),
(609,'¡Estupendo!',6),
(610,'¡Lo has logrado!',6),
(611,'¡Fantástico!',6),
(612,'¡Así se hace!',6),
(613,'¡Impresionante!',6),
(614,'¡Qué talento!',6);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(701,'Ben fatto!',7),
(702,'Geniale!',7),
(703,'Eccellente!',7),
(704,'Che meraviglia!',7),
(705,'Che occhio!',7),
(706,'Magnifico!',7),
(707,'Ottimo lavoro!',7),
(708,'Che intuito!',7),
(709,'Splendido!',7),
(710,'Ce l''hai fatta!',7),
(711,'Fantastico!',7),
(712,'Continua così!',7),
(713,'Strepitoso!',7),
(714,'Alla grande!',7);

INSERT OR IGNORE INTO feedback_text (id, feedback, locale_id) VALUES
(801,'Молодец!',8),
(802,'Блестяще!',8),
(803,'Отлично!',8),
(804,'Чудесно!',8),
(805,'Глаз-алмаз!',8),
(806,'Превосходно!',8),
(807,'Так держать!',8),
(808,'Вот это да!',8),
(809,'Великолепно!',8),
(810,'Получилось!',8),
(811,'Потрясающе!',8),
(812,'Браво!',8),
(813,'Впечатляет!',8),
(814,'Мастер слова!',8);

UPDATE main_category SET label = 'Meadow' WHERE id = 101;
UPDATE main_category SET label = 'Garden' WHERE id = 102;
UPDATE main_category SET label = 'Orchard' WHERE id = 103;
UPDATE main_category SET label = 'Farm' WHERE id = 104;
UPDATE main_category SET label = 'Forest' WHERE id = 105;
UPDATE main_category SET label = 'River' WHERE id = 106;
UPDATE main_category SET label = 'Lake' WHERE id = 107;
UPDATE main_category SET label = 'Beach' WHERE id = 108;
UPDATE main_category SET label = 'Island' WHERE id = 109;
UPDATE main_category SET label = 'Reef' WHERE id = 110;
UPDATE main_category SET label = 'Harbor' WHERE id = 111;
UPDATE main_category SET label = 'Lighthouse' WHERE id = 112;
UPDATE main_category SET label = 'Village' WHERE id = 113;
UPDATE main_category SET label = 'Market' WHERE id = 114;
UPDATE main_category SET label = 'Castle' WHERE id = 115;
UPDATE main_category SET label = 'Desert' WHERE id = 116;
UPDATE main_category SET label = 'Oasis' WHERE id = 117;
UPDATE main_category SET label = 'Canyon' WHERE id = 118;
UPDATE main_category SET label = 'Jungle' WHERE id = 119;
UPDATE main_category SET label = 'Volcano' WHERE id = 120;
UPDATE main_category SET label = 'Mountain' WHERE id = 121;
UPDATE main_category SET label = 'Glacier' WHERE id = 122;
UPDATE main_category SET label = 'Aurora' WHERE id = 123;
UPDATE main_category SET label = 'Sky' WHERE id = 124;
UPDATE main_category SET label = 'Moon' WHERE id = 125;
UPDATE main_category SET label = 'Galaxy' WHERE id = 126;
UPDATE main_category SET label = 'Çayır' WHERE id = 201;
UPDATE main_category SET label = 'Bahçe' WHERE id = 202;
UPDATE main_category SET label = 'Meyve Bahçesi' WHERE id = 203;
UPDATE main_category SET label = 'Çiftlik' WHERE id = 204;
UPDATE main_category SET label = 'Orman' WHERE id = 205;
UPDATE main_category SET label = 'Nehir' WHERE id = 206;
UPDATE main_category SET label = 'Göl' WHERE id = 207;
UPDATE main_category SET label = 'Kumsal' WHERE id = 208;
UPDATE main_category SET label = 'Ada' WHERE id = 209;
UPDATE main_category SET label = 'Resif' WHERE id = 210;
UPDATE main_category SET label = 'Liman' WHERE id = 211;
UPDATE main_category SET label = 'Deniz Feneri' WHERE id = 212;
UPDATE main_category SET label = 'Köy' WHERE id = 213;
UPDATE main_category SET label = 'Pazar' WHERE id = 214;
UPDATE main_category SET label = 'Kale' WHERE id = 215;
UPDATE main_category SET label = 'Çöl' WHERE id = 216;
UPDATE main_category SET label = 'Vaha' WHERE id = 217;
UPDATE main_category SET label = 'Kanyon' WHERE id = 218;
UPDATE main_category SET label = 'Yağmur Ormanı' WHERE id = 219;
UPDATE main_category SET label = 'Yanardağ' WHERE id = 220;
UPDATE main_category SET label = 'Dağ' WHERE id = 221;
UPDATE main_category SET label = 'Buzul' WHERE id = 222;
UPDATE main_category SET label = 'Kutup Işıkları' WHERE id = 223;
UPDATE main_category SET label = 'Gökyüzü' WHERE id = 224;
UPDATE main_category SET label = 'Ay' WHERE id = 225;
UPDATE main_category SET label = 'Galaksi' WHERE id = 226;
UPDATE main_category SET label = 'Campina' WHERE id = 301;
UPDATE main_category SET label = 'Jardim' WHERE id = 302;
UPDATE main_category SET label = 'Pomar' WHERE id = 303;
UPDATE main_category SET label = 'Fazenda' WHERE id = 304;
UPDATE main_category SET label = 'Floresta' WHERE id = 305;
UPDATE main_category SET label = 'Rio' WHERE id = 306;
UPDATE main_category SET label = 'Lago' WHERE id = 307;
UPDATE main_category SET label = 'Praia' WHERE id = 308;
UPDATE main_category SET label = 'Ilha' WHERE id = 309;
UPDATE main_category SET label = 'Corais' WHERE id = 310;
UPDATE main_category SET label = 'Porto' WHERE id = 311;
UPDATE main_category SET label = 'Farol' WHERE id = 312;
UPDATE main_category SET label = 'Vilarejo' WHERE id = 313;
UPDATE main_category SET label = 'Mercado' WHERE id = 314;
UPDATE main_category SET label = 'Castelo' WHERE id = 315;
UPDATE main_category SET label = 'Deserto' WHERE id = 316;
UPDATE main_category SET label = 'Oásis' WHERE id = 317;
UPDATE main_category SET label = 'Cânion' WHERE id = 318;
UPDATE main_category SET label = 'Selva' WHERE id = 319;
UPDATE main_category SET label = 'Vulcão' WHERE id = 320;
UPDATE main_category SET label = 'Montanha' WHERE id = 321;
UPDATE main_category SET label = 'Geleira' WHERE id = 322;
UPDATE main_category SET label = 'Aurora boreal' WHERE id = 323;
UPDATE main_category SET label = 'Céu' WHERE id = 324;
UPDATE main_category SET label = 'Lua' WHERE id = 325;
UPDATE main_category SET label = 'Galáxia' WHERE id = 326;
UPDATE main_category SET label = 'Wiese' WHERE id = 401;
UPDATE main_category SET label = 'Garten' WHERE id = 402;
UPDATE main_category SET label = 'Obstgarten' WHERE id = 403;
UPDATE main_category SET label = 'Bauernhof' WHERE id = 404;
UPDATE main_category SET label = 'Wald' WHERE id = 405;
UPDATE main_category SET label = 'Fluss' WHERE id = 406;
UPDATE main_category SET label = 'See' WHERE id = 407;
UPDATE main_category SET label = 'Strand' WHERE id = 408;
UPDATE main_category SET label = 'Insel' WHERE id = 409;
UPDATE main_category SET label = 'Riff' WHERE id = 410;
UPDATE main_category SET label = 'Hafen' WHERE id = 411;
UPDATE main_category SET label = 'Leuchtturm' WHERE id = 412;
UPDATE main_category SET label = 'Dorf' WHERE id = 413;
UPDATE main_category SET label = 'Markt' WHERE id = 414;
UPDATE main_category SET label = 'Burg' WHERE id = 415;
UPDATE main_category SET label = 'Wüste' WHERE id = 416;
UPDATE main_category SET label = 'Oase' WHERE id = 417;
UPDATE main_category SET label = 'Schlucht' WHERE id = 418;
UPDATE main_category SET label = 'Dschungel' WHERE id = 419;
UPDATE main_category SET label = 'Vulkan' WHERE id = 420;
UPDATE main_category SET label = 'Gebirge' WHERE id = 421;
UPDATE main_category SET label = 'Gletscher' WHERE id = 422;
UPDATE main_category SET label = 'Polarlicht' WHERE id = 423;
UPDATE main_category SET label = 'Himmel' WHERE id = 424;
UPDATE main_category SET label = 'Mond' WHERE id = 425;
UPDATE main_category SET label = 'Galaxie' WHERE id = 426;
UPDATE main_category SET label = 'Prairie' WHERE id = 501;
UPDATE main_category SET label = 'Jardin' WHERE id = 502;
UPDATE main_category SET label = 'Verger' WHERE id = 503;
UPDATE main_category SET label = 'Ferme' WHERE id = 504;
UPDATE main_category SET label = 'Forêt' WHERE id = 505;
UPDATE main_category SET label = 'Rivière' WHERE id = 506;
UPDATE main_category SET label = 'Lac' WHERE id = 507;
UPDATE main_category SET label = 'Plage' WHERE id = 508;
UPDATE main_category SET label = 'Île' WHERE id = 509;
UPDATE main_category SET label = 'Récif' WHERE id = 510;
UPDATE main_category SET label = 'Port' WHERE id = 511;
UPDATE main_category SET label = 'Phare' WHERE id = 512;
UPDATE main_category SET label = 'Village' WHERE id = 513;
UPDATE main_category SET label = 'Marché' WHERE id = 514;
UPDATE main_category SET label = 'Château' WHERE id = 515;
UPDATE main_category SET label = 'Désert' WHERE id = 516;
UPDATE main_category SET label = 'Oasis' WHERE id = 517;
UPDATE main_category SET label = 'Canyon' WHERE id = 518;
UPDATE main_category SET label = 'Jungle' WHERE id = 519;
UPDATE main_category SET label = 'Volcan' WHERE id = 520;
UPDATE main_category SET label = 'Montagne' WHERE id = 521;
UPDATE main_category SET label = 'Glacier' WHERE id = 522;
UPDATE main_category SET label = 'Aurore boréale' WHERE id = 523;
UPDATE main_category SET label = 'Ciel' WHERE id = 524;
UPDATE main_category SET label = 'Lune' WHERE id = 525;
UPDATE main_category SET label = 'Galaxie' WHERE id = 526;
UPDATE main_category SET label = 'Pradera' WHERE id = 601;
UPDATE main_category SET label = 'Jardín' WHERE id = 602;
UPDATE main_category SET label = 'Huerto' WHERE id = 603;
UPDATE main_category SET label = 'Granja' WHERE id = 604;
UPDATE main_category SET label = 'Bosque' WHERE id = 605;
UPDATE main_category SET label = 'Río' WHERE id = 606;
UPDATE main_category SET label = 'Lago' WHERE id = 607;
UPDATE main_category SET label = 'Playa' WHERE id = 608;
UPDATE main_category SET label = 'Isla' WHERE id = 609;
UPDATE main_category SET label = 'Arrecife' WHERE id = 610;
UPDATE main_category SET label = 'Puerto' WHERE id = 611;
UPDATE main_category SET label = 'Faro' WHERE id = 612;
UPDATE main_category SET label = 'Aldea' WHERE id = 613;
UPDATE main_category SET label = 'Mercado' WHERE id = 614;
UPDATE main_category SET label = 'Castillo' WHERE id = 615;
UPDATE main_category SET label = 'Desierto' WHERE id = 616;
UPDATE main_category SET label = 'Oasis' WHERE id = 617;
UPDATE main_category SET label = 'Cañón' WHERE id = 618;
UPDATE main_category SET label = 'Selva' WHERE id = 619;
UPDATE main_category SET label = 'Volcán' WHERE id = 620;
UPDATE main_category SET label = 'Montaña' WHERE id = 621;
UPDATE main_category SET label = 'Glaciar' WHERE id = 622;
UPDATE main_category SET label = 'Aurora boreal' WHERE id = 623;
UPDATE main_category SET label = 'Cielo' WHERE id = 624;
UPDATE main_category SET label = 'Luna' WHERE id = 625;
UPDATE main_category SET label = 'Galaxia' WHERE id = 626;
UPDATE main_category SET label = 'Prato' WHERE id = 701;
UPDATE main_category SET label = 'Giardino' WHERE id = 702;
UPDATE main_category SET label = 'Frutteto' WHERE id = 703;
UPDATE main_category SET label = 'Fattoria' WHERE id = 704;
UPDATE main_category SET label = 'Foresta' WHERE id = 705;
UPDATE main_category SET label = 'Fiume' WHERE id = 706;
UPDATE main_category SET label = 'Lago' WHERE id = 707;
UPDATE main_category SET label = 'Spiaggia' WHERE id = 708;
UPDATE main_category SET label = 'Isola' WHERE id = 709;
UPDATE main_category SET label = 'Coralli' WHERE id = 710;
UPDATE main_category SET label = 'Porto' WHERE id = 711;
UPDATE main_category SET label = 'Faro' WHERE id = 712;
UPDATE main_category SET label = 'Borgo' WHERE id = 713;
UPDATE main_category SET label = 'Mercato' WHERE id = 714;
UPDATE main_category SET label = 'Castello' WHERE id = 715;
UPDATE main_category SET label = 'Deserto' WHERE id = 716;
UPDATE main_category SET label = 'Oasi' WHERE id = 717;
UPDATE main_category SET label = 'Canyon' WHERE id = 718;
UPDATE main_category SET label = 'Giungla' WHERE id = 719;
UPDATE main_category SET label = 'Vulcano' WHERE id = 720;
UPDATE main_category SET label = 'Montagna' WHERE id = 721;
UPDATE main_category SET label = 'Ghiacciaio' WHERE id = 722;
UPDATE main_category SET label = 'Aurora boreale' WHERE id = 723;
UPDATE main_category SET label = 'Cielo' WHERE id = 724;
UPDATE main_category SET label = 'Luna' WHERE id = 725;
UPDATE main_category SET label = 'Galassia' WHERE id = 726;
UPDATE main_category SET label = 'Луг' WHERE id = 801;
UPDATE main_category SET label = 'Цветник' WHERE id = 802;
UPDATE main_category SET label = 'Фруктовый сад' WHERE id = 803;
UPDATE main_category SET label = 'Ферма' WHERE id = 804;
UPDATE main_category SET label = 'Лес' WHERE id = 805;
UPDATE main_category SET label = 'Река' WHERE id = 806;
UPDATE main_category SET label = 'Озеро' WHERE id = 807;
UPDATE main_category SET label = 'Пляж' WHERE id = 808;
UPDATE main_category SET label = 'Остров' WHERE id = 809;
UPDATE main_category SET label = 'Риф' WHERE id = 810;
UPDATE main_category SET label = 'Гавань' WHERE id = 811;
UPDATE main_category SET label = 'Маяк' WHERE id = 812;
UPDATE main_category SET label = 'Деревня' WHERE id = 813;
UPDATE main_category SET label = 'Ярмарка' WHERE id = 814;
UPDATE main_category SET label = 'Замок' WHERE id = 815;
UPDATE main_category SET label = 'Пустыня' WHERE id = 816;
UPDATE main_category SET label = 'Оазис' WHERE id = 817;
UPDATE main_category SET label = 'Каньон' WHERE id = 818;
UPDATE main_category SET label = 'Джунгли' WHERE id = 819;
UPDATE main_category SET label = 'Вулкан' WHERE id = 820;
UPDATE main_category SET label = 'Горы' WHERE id = 821;
UPDATE main_category SET label = 'Ледник' WHERE id = 822;
UPDATE main_category SET label = 'Сияние' WHERE id = 823;
UPDATE main_category SET label = 'Небо' WHERE id = 824;
UPDATE main_category SET label = 'Луна' WHERE id = 825;
UPDATE main_category SET label = 'Галактика' WHERE id = 826;
