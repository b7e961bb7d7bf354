// The structured tracer and the named traces.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <functional>

#include "essais/DossierEssai.h"
#include "essais/SystemeFichiersEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/Trace.h"
#include "foundation/systeme/TraceSimple.h"

namespace tessaron {
namespace {

using essai::DossierEssai;
using essai::Reussit;
using ::testing::HasSubstr;

using essai::S;

// Gives the bytes held by a memory stream. Any other stream gives an empty string, so a comparison
// with the expected text fails plainly instead of dereferencing a null pointer.
std::string Octets(TStream* AFlux) {
  auto* m = dynamic_cast<TMemoryStream*>(AFlux);
  return m ? std::string(m->Octets().begin(), m->Octets().end()) : std::string();
}

// The byte order mark takes three bytes in UTF-8, which is why a later test looks at the first
// three bytes of a file.
const std::string BOM = "\xEF\xBB\xBF";

TEST(TCustomTraceur, FormatDeLigne) {
  TCustomTraceur t;
  t.SetAvecNumerosDeLigne(true);
  t.SetAvecDateEtHeure(true);
  t.SetIndentation(2);
  // Four lines are traced first, so the line checked below must carry number 5.
  for (int i = 0; i < 4; ++i) t.TracerChaine(u"ligne");
  EXPECT_EQ(t.TracerChaine(u""), u"");  // nothing, the counter stays
  EXPECT_EQ(t.LigneCourante(), 4);
  std::string LLigne = S(t.TracerChaine(u"a\r\nb"));
  // A text of two lines is one trace: it takes one number, and the date stands only before the
  // first line. Two levels of indentation give four spaces on both lines, so the second does not
  // line up under the first.
  EXPECT_THAT(LLigne, ::testing::MatchesRegex(
                          "\\[     5 \\] [0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \\| "
                          "    a\r\n    b\r\n"));
  t.SetActif(false);
  // While inactive the tracer returns nothing and does not count the line, so the number stays at
  // 5.
  EXPECT_EQ(t.TracerChaine(u"x"), u"");
  EXPECT_EQ(t.LigneCourante(), 5);

  TCustomTraceur n;
  EXPECT_EQ(n.TracerChaine(u"%s = %d", {UString(u"Port"), 8080}), u"Port = 8080\r\n");
  EXPECT_EQ(n.TracerAttribut(u"Nom", u"valeur"), u"Nom = valeur\r\n");
  // In the base class a paragraph is just its title, and its end writes nothing. The indentation
  // of paragraphs comes from TTraceurTexte, tested below.
  EXPECT_EQ(n.TracerDebutParagraphe(u"type", u"titre"), u"titre\r\n");
  EXPECT_EQ(n.TracerFinParagraphe(u"type"), u"");
  // A text given for %d is an error that reaches the caller; this tracer does not swallow it.
  EXPECT_THROW(n.TracerChaine(u"%d", {UString(u"x")}), EConvertError);
}

TEST(TCustomTraceur, ProprietesBornees) {
  TCustomTraceur t;
  // Values out of range are brought to the nearest bound and not refused: 0 becomes 1, 12 becomes
  // 8, and a negative indentation becomes 0.
  t.SetTailleIndent(0);
  EXPECT_EQ(t.TailleIndent(), 1);
  t.SetTailleIndent(12);
  EXPECT_EQ(t.TailleIndent(), 8);
  t.SetIndentation(-3);
  EXPECT_EQ(t.Indentation(), 0);
  EXPECT_TRUE(t.Actif());
  EXPECT_FALSE(t.AvecNumerosDeLigne());
  EXPECT_FALSE(t.AvecDateEtHeure());
}

TEST(TCustomTraceur, MarqueDOrdreSeulementEnTete) {
  TCustomTraceur t;
  std::vector<std::string> LLignes;
  // The handler receives the tracer itself and each line as written, without the byte order mark
  // that stands at the head of the stream.
  t.SetOnTraceChangeEvent([&](TCustomTraceur* s, const UString& l) {
    EXPECT_EQ(s, &t);
    LLignes.push_back(S(l));
  });
  t.TracerChaine(u"un");
  t.TracerChaine(u"deux é");
  EXPECT_EQ(Octets(t.Stream()), BOM + "un\r\ndeux é\r\n");
  EXPECT_EQ(LLignes, (std::vector<std::string>{"un\r\n", "deux é\r\n"}));
  // After Effacer the stream is empty again, so the next line is once more the first and brings
  // the mark back.
  t.Effacer();
  t.TracerChaine(u"trois");
  EXPECT_EQ(Octets(t.Stream()), BOM + "trois\r\n");
}

TEST(TTraceurTexte, ParagraphesIndentes) {
  TTraceurTexte t;
  // The title is written at the current level, then the level goes up. The end of the paragraph
  // brings it back, so "fin" starts at the margin.
  t.TracerDebutParagraphe(u"", u"Base");
  t.TracerAttribut(u"Version", u"3");
  t.TracerFinParagraphe(u"");
  t.TracerChaine(u"fin");
  EXPECT_EQ(Octets(t.Stream()), BOM + "Base\r\n  Version = 3\r\nfin\r\n");
}

TEST_F(DossierEssai, TraceurDansUnFichier) {
  const UString LFichier = CheminU("trace.txt");
  {
    // The braces matter in this test: a tracer holds its file until it is destroyed, and the next
    // block can open the file only after that.
    TCustomTraceur t(LFichier);
    ASSERT_NE(dynamic_cast<TFileStream*>(t.Stream()), nullptr);
    t.TracerChaine(u"premier");
    // A second writer is refused the file and traces into memory.
    TCustomTraceur autre(LFichier);
    EXPECT_NE(dynamic_cast<TMemoryStream*>(autre.Stream()), nullptr);
  }
  {
    TCustomTraceur t(LFichier);
    t.TracerChaine(u"second");
  }
  // Reopening appends to the file, and no second mark is written since the file is not empty.
  // Nothing from the refused tracer is there.
  EXPECT_EQ(Lire("trace.txt"), BOM + "premier\r\nsecond\r\n");
  {
    TCustomTraceur t(LFichier);
    // Effacer also empties what an earlier tracer left in the file, and the mark is written anew.
    t.Effacer();
    t.TracerChaine(u"après effacement");
  }
  EXPECT_EQ(Lire("trace.txt"), BOM + "après effacement\r\n");
  // The missing folder is not created; the tracer falls back to memory. Named traces, tested
  // below, do create their folder.
  TCustomTraceur m(CheminU("absent/trace.txt"));
  EXPECT_NE(dynamic_cast<TMemoryStream*>(m.Stream()), nullptr);
}

// Runs AOperation in a child process given a few seconds: its exit code, or
// "bloque" when the alarm ended it (or another signal did).
std::string DansUnEnfant(const std::function<int()>& AOperation) {
  // Opening a named pipe for writing can wait for ever when nobody reads it. The work is done in a
  // child with a three-second alarm, whose default action ends the process, so a wait shows as a
  // result and does not hang the test.
  pid_t p = ::fork();
  if (p == 0) {
    ::alarm(3);
    ::_exit(AOperation());
  }
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  // The exit code means something only if the child ended by itself, so the signal case is handled
  // first.
  if (WIFSIGNALED(LEtat))
    return WTERMSIG(LEtat) == SIGALRM ? "bloque" : "signal " + std::to_string(WTERMSIG(LEtat));
  return "code " + std::to_string(WEXITSTATUS(LEtat));
}

// A trace file that is a named pipe is refused, whether or not a reader holds
// it open: the tracer writes into memory and nothing reaches the pipe.
TEST_F(DossierEssai, TraceurRefuseUnTubeNomme) {
  ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0600), 0);
  // Without a reader, a blocking open for writing would wait; with one, it would succeed and the
  // text would go into the pipe. Both cases have to be refused.
  for (bool LLecteur : {false, true}) {
    SCOPED_TRACE(LLecteur ? "avec lecteur" : "sans lecteur");
    // O_NONBLOCK lets the reading end open at once although nobody is writing.
    int r = LLecteur ? ::open(Chemin("tube").c_str(), O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_EQ(r >= 0, LLecteur);
    EXPECT_EQ(DansUnEnfant([&] {
                try {
                  TCustomTraceur t(CheminU("tube"));
                  // Each way of failing has its own code: 1 for a stream that is not in memory, 2
                  // for a wrong returned line, 3 for an exception.
                  if (!dynamic_cast<TMemoryStream*>(t.Stream())) return 1;
                  return t.TracerChaine(u"ligne") == u"ligne\r\n" ? 0 : 2;
                } catch (...) {
                  return 3;
                }
              }),
              "code 0");
    if (r >= 0) {
      char c;
      // With nothing written, the read gives 0 if no writer has the pipe open, or -1 if one does.
      // Only 1 would mean that a byte got through.
      EXPECT_LE(::read(r, &c, 1), 0);  // not a byte
      ::close(r);
    }
  }
}

// Any call of the opening failing: the tracer writes into memory, raises
// nothing, and the file keeps what it held. (A failing write of a line
// raises, as the stream's errors do.)
TEST_F(DossierEssai, TraceurPannesALOuverture) {
  essai::TSystemeFichiersEssai fs(Chemin());
  essai::ParcourirPannes(
      fs, [&] { Ecrire("trace.txt", BOM + "avant\r\n"); },
      [&] {
        // The pointer lives outside the function passed to Reussit, so the tracer is still there
        // for the checks on its stream.
        std::unique_ptr<TCustomTraceur> t;
        if (!Reussit([&] { t = std::make_unique<TCustomTraceur>(CheminU("trace.txt")); }))
          return std::string("ouverture levée");
        // Falling back to memory is an accepted outcome, with its own word. The line is then not
        // traced, as the file is expected to stay unchanged.
        if (!dynamic_cast<TFileStream*>(t->Stream())) return std::string("mémoire");
        return std::string(Reussit([&] { t->TracerChaine(u"ligne"); }) ? "fichier"
                                                                       : "écriture levée");
      },
      [&](const essai::TPanne& p, const std::string& r) {
        // When no failure is injected the line must reach the file. Without this check, a tracer
        // that fell back to memory each time would pass.
        if (p.Aucune()) {
          EXPECT_EQ(r, "fichier");
        }
        EXPECT_NE(r, "ouverture levée");
        // The new line may appear only when the write succeeded. In the other outcomes, including
        // a write that raised, the file must hold exactly its earlier content.
        EXPECT_EQ(Lire("trace.txt"),
                  r == "fichier" ? BOM + "avant\r\nligne\r\n" : BOM + "avant\r\n");
      },
      {.Coupures = false});
}

TEST(TCustomTraceur, LesSecretsNeSontJamaisTraces) {
  TCustomTraceur t;
  // The name of the attribute decides, not the value. The mask has eight stars here and in the
  // cases below whatever the length of the value, so the length does not show either.
  EXPECT_EQ(t.TracerAttribut(u"MotDePasse", u"hunter2"), u"MotDePasse = ********\r\n");
  EXPECT_EQ(t.TracerAttribut(u"ACleSession", u"0A1B2C"), u"ACleSession = ********\r\n");
  // "Article" ends with the letters "cle", so looking for that word anywhere in the name would
  // hide this number by mistake.
  EXPECT_EQ(t.TracerAttribut(u"NumeroArticle", u"12"), u"NumeroArticle = 12\r\n");
  // In free text the names are searched for as well, and only the value after the separator is
  // replaced; the neighbouring pairs stay readable.
  EXPECT_EQ(t.TracerChaine(u"login=bob password=hunter2 port=80"),
            u"login=bob password=******** port=80\r\n");
  // Both "=" and ":" count as separators, with or without spaces. A quoted value is hidden up to
  // its closing quote, spaces included, while the quotes and the punctuation after a value are
  // kept.
  EXPECT_EQ(t.TracerChaine(u"Cle : \"a b c\", Jeton=xyz; mot_de_passe: s3cr3t"),
            u"Cle : \"********\", Jeton=********; mot_de_passe: ********\r\n");
  // A sensitive word with no separator after it is ordinary prose and must stay as it is.
  EXPECT_EQ(t.TracerChaine(u"Clé de registre \"Software\" absente, article=4"),
            u"Clé de registre \"Software\" absente, article=4\r\n");
  // The returned lines were checked above; the stream is checked too, because that is what gets
  // stored.
  EXPECT_EQ(S(Octets(t.Stream()).find("hunter2") == std::string::npos ? u"ok" : u"fuite"), "ok");
}

// ---- Named traces --------------------------------------------------------------------

class TraceSimple : public DossierEssai {
 protected:
  void TearDown() override {
    // A test may leave traces alive, as OperationsParNom does with its second one. They are
    // finalised before the base class takes down the folder their files are in.
    TTraceSimple::Finaliser();
    DossierEssai::TearDown();
  }
  // Splits a file at each CR LF. A last part without an ending gets a visible mark, so a line cut
  // short fails the comparison: "a\r\nb" gives "a" and "b<sans fin de ligne>".
  std::vector<std::string> Lignes(const std::string& ANom) {
    std::vector<std::string> r;
    std::string t = Lire(ANom);
    size_t p = 0;
    while (p < t.size()) {
      size_t q = t.find("\r\n", p);
      if (q == std::string::npos) {
        r.push_back(t.substr(p) + "<sans fin de ligne>");
        break;
      }
      r.push_back(t.substr(p, q - p));
      p = q + 2;
    }
    return r;
  }
};

// A trace line without its leading "dd/mm/yyyy hh:mm:ss:zzz : ".
std::string SansDate(const std::string& ALigne) {
  // In this pattern a 9 stands for any digit and the other characters for themselves. The size
  // counts the final zero, hence the minus one.
  static const char KForme[] = "99/99/9999 99:99:99:999 : ";
  const size_t n = sizeof(KForme) - 1;
  // A line shorter than the prefix is rejected here, and the loop condition then keeps it from
  // being indexed past its end.
  bool LDatee = ALigne.size() >= n;
  for (size_t i = 0; LDatee && i < n; ++i)
    LDatee = KForme[i] == '9' ? std::isdigit(static_cast<unsigned char>(ALigne[i])) != 0
                              : ALigne[i] == KForme[i];
  // A line without a date is marked and not returned as it is, so a missing date makes the
  // comparison fail.
  return LDatee ? ALigne.substr(n) : "<pas de date> " + ALigne;
}

TEST_F(TraceSimple, ReseauActiveeDepuisLeMagasinDeCles) {
  TValeurRegistre v;
  v.Type = rdInteger;
  v.Entier = 2;
  // The level is stored before the trace exists. NiveauTraceRegistre reads it below, and Activer
  // applies it.
  TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, KCleRegistreTraces, KTraceReseau, v);

  const std::string LFichier = "travail/Debug/.Reseau.traces";  // folder created at the first line
  auto* t = new TTraceSimple(KTraceReseau, CheminU(LFichier), true, 9, true);
  t->Tracer(u"avant activation", 1);
  // A line traced while the trace is off must not even create the file.
  EXPECT_FALSE(Existe(LFichier));
  t->Activer(NiveauTraceRegistre(KTraceReseau));
  EXPECT_EQ(t->Niveau(), 2);
  // A line passes when its level does not exceed that of the trace: at level 2, a line of level 2
  // is written and one of level 3 is dropped.
  t->Tracer(u"niveau 2", 2);
  t->Tracer(u"niveau 3", 3);
  // The call by name finds the object through the name it was constructed with, and writes to the
  // same file.
  TTraceSimple::Tracer(KTraceReseau, u"par le nom", 1);
  t->Indenter();
  t->FormatterEtTracer(u"connexion %s (%d)", {UString(u"poste-12"), 4}, 2);
  // The argument does not fit %d. The level has to be checked before the formatting, so that a
  // dropped line costs nothing and raises nothing.
  t->FormatterEtTracer(u"%d", {UString(u"non formaté : niveau trop bas")}, 3);
  t->Desindenter();
  t->TracerSi(u"condition fausse", false, 1);
  t->TracerSi(u"condition vraie", true, 1);
  t->Activer(2);  // same level: nothing
  t->Desactiver();
  // Switching off twice writes a single closing line: the second call finds the trace already off.
  t->Desactiver();
  t->Tracer(u"après désactivation", 1);
  delete t;

  // Unlike TCustomTraceur, a named trace puts no byte order mark at the head of its file.
  EXPECT_EQ(Lire(LFichier).substr(0, 3) == BOM, false);
  std::vector<std::string> LLignes = Lignes(LFichier);
  std::vector<std::string> LTextes;
  for (const auto& l : LLignes) LTextes.push_back(SansDate(l));
  EXPECT_EQ(LTextes, (std::vector<std::string>{"Trace activée (2).", "niveau 2", "par le nom",
                                               "  connexion poste-12 (4)", "condition vraie",
                                               "Trace désactivée."}));
}

TEST_F(TraceSimple, SansRegistreEtSansDate) {
  auto* t = new TTraceSimple(u"DebugME", CheminU("dbg.traces"), false, 1, false);
  t->Activer(NiveauTraceRegistre(u"DebugME"));  // no value: 0, off, no control line
  t->Tracer(u"rien", 1);
  EXPECT_FALSE(Existe("dbg.traces"));
  // This trace is built without control lines, so the file begins with the first traced line and
  // not with an activation message.
  t->Activer(1);
  t->Tracer(u"ligne", 1);
  t->Indenter();
  t->Indenter();
  t->Tracer(u"indentée", 1);
  t->Desindenter();
  t->Desindenter();
  t->Desindenter();  // at 0: stays 0
  EXPECT_EQ(t->NiveauIndentation(), 0);
  // Named traces hide sensitive values in the same way as the structured tracer.
  t->Tracer(u"MotDePasse=hunter2", 1);
  // Level 0 is the off state, so activating at 0 amounts to switching off.
  t->Activer(0);
  EXPECT_EQ(Lire("dbg.traces"), "ligne\r\n    indentée\r\nMotDePasse=********\r\n");
  t->Effacer();
  // Effacer removes the file itself, whereas TCustomTraceur empties it and keeps it open.
  EXPECT_FALSE(Existe("dbg.traces"));
  delete t;
}

TEST_F(TraceSimple, OperationsParNom) {
  EXPECT_EQ(TTraceSimple::TrouverTrace(u"Inconnue"), nullptr);
  // Operations on an unknown name do nothing and raise nothing, so callers need not check that a
  // trace exists.
  TTraceSimple::Tracer(u"Inconnue", u"x", 0);
  TTraceSimple::Activer(u"Inconnue", 3);
  TTraceSimple::Effacer(u"Inconnue");
  auto* a = new TTraceSimple(u"Stats", CheminU("a.trace"), true, 1, true);
  // Two traces may share a name. Operations by name reach the one created first and leave the
  // other alone, as the level of b shows further down.
  auto* b = new TTraceSimple(u"Stats", CheminU("b.trace"), true, 1, true);
  EXPECT_EQ(TTraceSimple::TrouverTrace(u"Stats"), a);
  EXPECT_EQ(TTraceSimple::TrouverTrace(u"stats"), nullptr);  // names are case-sensitive
  TTraceSimple::Activer(u"Stats", 1);
  TTraceSimple::Indenter(u"Stats");
  TTraceSimple::TracerSi(u"Stats", u"x", true, 1);
  TTraceSimple::FormatterEtTracer(u"Stats", u"n=%d", {3}, 1);
  TTraceSimple::Desindenter(u"Stats");
  TTraceSimple::Desactiver(u"Stats");
  EXPECT_EQ(b->Niveau(), 0);
  delete a;
  // Deleting a trace takes it out of the search by name, and the next one with that name becomes
  // visible.
  EXPECT_EQ(TTraceSimple::TrouverTrace(u"Stats"), b);
  // b is left to the end of the program (here: the fixture's finalisation).
  std::vector<std::string> LTextes;
  for (const auto& l : Lignes("a.trace")) LTextes.push_back(SansDate(l));
  EXPECT_EQ(LTextes,
            (std::vector<std::string>{"Trace activée (1).", "  x", "  n=3", "Trace désactivée."}));
  // b was never activated, so it never created its file.
  EXPECT_FALSE(Existe("b.trace"));
}

TEST_F(TraceSimple, DeuxProcessusAjoutentAuMemeFichier) {
  auto* t = new TTraceSimple(u"Partagee", CheminU("partage.trace"), false, 1, false);
  // The trace is activated before the fork, so parent and child each have an active copy of the
  // same object writing to one path.
  t->Activer(1);
  pid_t p = ::fork();
  // The child only writes its lines and leaves by _exit, without coming back into the test
  // framework.
  if (p == 0) {
    for (int i = 0; i < 300; ++i)
      t->Tracer(U("enfant " + std::to_string(i) + std::string(50, 'e')), 1);
    ::_exit(0);
  }
  for (int i = 0; i < 300; ++i)
    t->Tracer(U("parent " + std::to_string(i) + std::string(50, 'p')), 1);
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  ASSERT_TRUE(WIFEXITED(LEtat));
  delete t;
  std::vector<std::string> LLignes = Lignes("partage.trace");
  // 300 lines from each side, none lost and none joined to another.
  ASSERT_EQ(LLignes.size(), 600u);
  int LEnfant = 0, LParent = 0;
  for (const auto& l : LLignes) {
    // The whole line must match, with exactly 50 repeated letters of one side. Bytes of the other
    // process inside a line, or a line cut short, would fail both patterns.
    if (::testing::Value(l, ::testing::MatchesRegex("enfant [0-9]+e{50}"))) ++LEnfant;
    if (::testing::Value(l, ::testing::MatchesRegex("parent [0-9]+p{50}"))) ++LParent;
  }
  EXPECT_EQ(LEnfant, 300);
  EXPECT_EQ(LParent, 300);
}

TEST_F(TraceSimple, DossierImpossibleLigneSimplementPerdue) {
  // A regular file stands where the path needs a folder, so the folders of the trace cannot be
  // created.
  Ecrire("fichier", "x");
  auto* t = new TTraceSimple(u"Perdue", CheminU("fichier/sous/t.trace"), true, 1, true);
  // Activation writes a control line, so it already meets the impossible path and must stay silent
  // as well.
  EXPECT_NO_THROW(t->Activer(1));
  EXPECT_NO_THROW(t->Tracer(u"perdue", 1));
  delete t;
  EXPECT_EQ(Lire("fichier"), "x");
}

// Any call of a line's writing failing, a failing write having written half
// its bytes: the line is lost whole, the file keeps its earlier lines intact,
// and the caller sees nothing.
TEST_F(TraceSimple, PannesLigneEntiereOuPerdue) {
  // The trace is built and activated before the failing file system is set up, so the failures
  // concern the writing of the line alone.
  auto* t = new TTraceSimple(u"Pannes", CheminU("t.trace"), false, 1, false);
  t->Activer(1);
  essai::TSystemeFichiersEssai fs(Chemin());
  essai::ParcourirPannes(
      fs, [&] { Ecrire("t.trace", "avant\r\n"); },
      [&] { return Reussit([&] { t->Tracer(u"une ligne de trace", 1); }); },
      [&](const essai::TPanne& p, bool ok) {
        EXPECT_TRUE(ok);
        if (p.Aucune()) {
          EXPECT_EQ(Lire("t.trace"), "avant\r\nune ligne de trace\r\n");
        } else {
          // Both contents are allowed because a failure may come after the line is completely
          // written. Half a line is not allowed, although a failing write leaves half its bytes
          // behind.
          EXPECT_THAT(Lire("t.trace"),
                      ::testing::AnyOf("avant\r\n", "avant\r\nune ligne de trace\r\n"));
        }
      },
      {.EcrituresCourtes = true, .Coupures = false});
  delete t;
}

// A named pipe in place of the trace file: lines are lost, the caller neither
// waits nor sees an exception, and a reader of the pipe receives nothing.
TEST_F(TraceSimple, TubeNommeLignesPerdues) {
  ASSERT_EQ(::mkfifo(Chemin("tube.trace").c_str(), 0600), 0);
  for (bool LLecteur : {false, true}) {
    SCOPED_TRACE(LLecteur ? "avec lecteur" : "sans lecteur");
    int r = LLecteur ? ::open(Chemin("tube.trace").c_str(), O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_EQ(r >= 0, LLecteur);
    EXPECT_EQ(DansUnEnfant([&] {
                // The trace writes control lines, so switching on, tracing and switching off each
                // try to write to the pipe.
                TTraceSimple t(u"Tube", CheminU("tube.trace"), true, 1, true);
                try {
                  t.Activer(1);
                  t.Tracer(u"ligne", 1);
                  t.Desactiver();
                } catch (...) {
                  return 1;
                }
                return 0;
              }),
              "code 0");
    if (r >= 0) {
      char c;
      EXPECT_LE(::read(r, &c, 1), 0);  // not a byte
      ::close(r);
    }
  }
  struct stat e;
  // lstat looks at the entry itself, without following a link: the pipe must still be there, not
  // replaced by an ordinary file.
  ASSERT_EQ(::lstat(Chemin("tube.trace").c_str(), &e), 0);
  EXPECT_TRUE(S_ISFIFO(e.st_mode));
}

}  // namespace
}  // namespace tessaron
