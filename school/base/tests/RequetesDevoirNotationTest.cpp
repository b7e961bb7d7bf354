// The assessment and grade queries of the school base: the assessments of a
// service and its related services, the walks by date, the text of an
// assessment, a pupil's grades by resource and his latest graded
// assessment in a group, week by week.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "foundation/noyau/Format.h"
#include "school/base/tests/EcoleNotationEssai.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/queries/grading/RequetesDevoir.h"
#include "school/queries/grading/RequetesServiceNotation.h"

namespace tessaron {
namespace requetes_devoir_notation_test {
namespace {

using V = std::vector<uint32_t>;

class RequetesDevoirs : public TEcoleNotationEssai {
 protected:
  TRequetesDevoir* D() { return Base->RequetesDevoir(); }
  TRequetesNotation* N() { return Base->RequetesNotation(); }
};

TEST_F(RequetesDevoirs, LibelleEtDateDUnDevoir) {
  const uint32_t a = Classe(u"3A");
  const uint32_t s = ServiceMatiere(u"Français", a, 0);
  uint32_t d = 0;
  for (int k = 0; k < 12; ++k) d = Devoir(s, 45915.75);  // 15 September 2025, evening
  const uint32_t LSansDate = Devoir(s, 0.5);
  TRequetesVisuDevoir* v = Base->RequetesVisuDevoir();
  EXPECT_EQ(v->LibelleDevoir(d),
            Format(u"Ident = %d > Service = Français (Matière) > 3A > Créé le = 15/09/25",
                   {Base->XiDevoir()->Article(d).Ident}));
  EXPECT_EQ(v->TexteDateDevoir(LSansDate), u"");
  EXPECT_EQ(v->TexteDate(46023), u"01/01/26");
  ASSERT_EQ(d, 12u);
  Base->XiDevoir()->Supprimer(d);
  EXPECT_EQ(v->LibelleDevoir(12), u"Le devoir numéro 12 n'existe plus");
  EXPECT_EQ(v->TexteDateDevoir(12), u"");
}

// The walks stop at the first assessment on the wrong side of the date.
TEST_F(RequetesDevoirs, DevoirsAvantEtApresUneDate) {
  const uint32_t s = ServiceMatiere(u"Français", Classe(u"3A"), 0);
  const uint32_t d2 = Devoir(s, 45950), d1 = Devoir(s, 45920), d3 = Devoir(s, 45990);
  EXPECT_EQ(D()->DevoirsAvantLaDate(45910), V{});
  EXPECT_EQ(D()->DevoirsAvantLaDate(45950), V{d1});
  EXPECT_EQ(D()->DevoirsAvantLaDate(46000), (V{d1, d2, d3}));
  EXPECT_EQ(D()->DevoirsApresLaDate(45950), V{d3});
  EXPECT_EQ(D()->DevoirsApresLaDate(45900), (V{d3, d2, d1}));
  EXPECT_EQ(D()->DevoirsApresLaDate(45990), V{});
}

// A subject service of teacher P with a sub-service of teacher Q: option 1
// adds the sub-service's assessments, option 4 leaves out those of a period
// closed for the class, a teacher filter naming only Q keeps the
// sub-service's; a whole-group service gathers its part services'.
TEST_F(RequetesDevoirs, CollecteDesDevoirsDUnService) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A");
  const uint32_t p = Professeur(u"P"), q = Professeur(u"Q");
  const uint32_t s = ServiceMatiere(u"Français", a, 0, p);
  const uint32_t ss = SousService(s, u"Oral", q);
  const uint32_t d1 = Devoir(s, 45950), d2 = Devoir(s, 46000), d3 = Devoir(ss, 45960);
  const uint32_t r1 = Attacher(d1, s, T1);
  Attacher(d2, s, T2);
  Attacher(d3, ss, T1);
  Cloturer(a, T1);
  using M = TypeCollecteDevoirs;
  const V LQ{q}, LAucun{q + 99};
  struct Cas {
    uint8_t Options;
    const V* Professeurs;
    V Attendu;
  };
  const Cas LCas[] = {
      {0, nullptr, {d1, d2}},
      {KCollecteSousServices, nullptr, {d1, d2, d3}},
      {KCollecteSousServices | KCollecteSansClotures, nullptr, {d2}},
      {KCollecteSousServices, &LQ, {d3}},
      {KCollecteSousServices, &LAucun, {}},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(Liste(D()->CollecterDevoirs(s, c.Options, M::Devoirs, c.Professeurs)), c.Attendu)
        << int(c.Options);
  EXPECT_EQ(Liste(D()->CollecterDevoirs(s, 0, M::Relations)).front(), r1);
  EXPECT_FALSE(D()->ServiceSansDevoir(s));
  EXPECT_EQ(Liste(D()->CollecterDevoirs(s + 99, 0, M::Devoirs)), V{});

  const uint32_t g = Groupe(u"G", {a});
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPart = ServicePartie(LDeG, a);
  EXPECT_TRUE(D()->ServiceSansDevoir(LDeG));
  const uint32_t d4 = Devoir(LPart, 45970);
  Attacher(d4, LPart, T2);
  EXPECT_EQ(Liste(D()->CollecterDevoirs(LDeG, 0, M::Devoirs)), V{d4});
  EXPECT_EQ(Liste(D()->DevoirsDuGroupe(g)), V{d4});
}

// A pupil's grades by the resource of his service: in the group, outside
// it, through class parts; a kind other than group, class or class part
// gives nothing.
TEST_F(RequetesDevoirs, NotesDeLEleveSelonLesRessources) {
  const uint32_t a = Classe(u"3A");
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t x = Eleve(u"X");
  Dans(x, a, KDebut, KFin);
  const uint32_t s = ServiceMatiere(u"Français", a, 0);
  const uint32_t LPart = ServicePartie(ServiceMatiere(u"Latin", 0, g), a);
  const uint32_t d1 = Devoir(s, 45950), d2 = Devoir(LPart, 45960), d3 = Devoir(LPart, 46100);
  Attacher(d1, s, 0);
  Attacher(d2, LPart, 0);
  Attacher(d3, LPart, 0);
  const uint32_t n1 = Note(d1, x, 10), n2 = Note(d2, x, note::KNoteAbsent), n3 = Note(d3, x, 12);
  const V LG{g}, LA{a};
  using G = TypeGenreRessource;
  EXPECT_EQ(Liste(N()->NotesDeLEleveDansRessources(x, G::Groupe, true, KFin, KDebut, LG)),
            (V{n2, n3}));
  EXPECT_EQ(Liste(N()->NotesDeLEleveDansRessources(x, G::Groupe, true, 46000, KDebut, LG)), V{n2});
  EXPECT_EQ(Liste(N()->NotesDeLEleveHorsRessources(x, G::Groupe, true, KFin, KDebut, LG)), V{n1});
  EXPECT_EQ(Liste(N()->NotesDeLEleveDansRessources(x, G::Classe, false, KFin, KDebut, LA)),
            (V{n1, n2, n3}));
  EXPECT_EQ(Liste(N()->NotesDeLEleveDansRessources(x, G::Salle, true, KFin, KDebut, LA)), V{});
  EXPECT_EQ(Liste(N()->DevoirsNotesDeLEleve(x, LG, false, KFin, KDebut)), V{d3});
  EXPECT_EQ(Liste(N()->DevoirsNotesDeLEleve(x, LG, true, KFin, KDebut)), (V{d2, d3}));
  // The latest graded assessment counts absences; the latest grade does not.
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansGroupes(x, LG, 46000, KDebut)), 45960);
  EXPECT_EQ(double(N()->DateDerniereNoteHorsRessources(x, LA, 46000, KDebut, G::Classe)), 0);
}

// The week-by-week answer, read once, against its direct statement: for
// each week of the set, the latest graded assessment of the group between
// the week's first and last day; on small random bases.
TEST_F(RequetesDevoirs, DernierDevoirParSemaineCommeSaDefinition) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a, b}), h = Groupe(u"H", {a});
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g), LDeH = ServiceMatiere(u"Grec", 0, h);
  const V LServices{ServiceMatiere(u"Français", a, 0), ServicePartie(LDeG, a),
                    ServicePartie(LDeG, b), ServicePartie(LDeH, a)};
  const V LEleves{Eleve(u"X"), Eleve(u"Y"), Eleve(u"Z")};
  Dans(LEleves[0], a, KDebut, KFin);
  Dans(LEleves[1], a, KDebut, 46000);
  Dans(LEleves[1], b, 46001, KFin);
  Dans(LEleves[2], b, KDebut, KFin);
  Dans(LEleves[2], a, 45950, 45960);  // two classes for ten days
  TParametresAnnee* an = Base->ParametresAnnee();
  std::mt19937 LAlea(301);
  for (int k = 0; k < 120; ++k) {
    const uint32_t s = LServices[LAlea() % LServices.size()];
    // Whole days and times of day, some on a week's last day.
    const double LDate = KDebut - 3 + double(LAlea() % 310) + (LAlea() % 2 ? 0.5 : 0);
    const uint32_t d = Devoir(s, LDate);
    Attacher(d, s, 0);
    for (uint32_t e : LEleves)
      if (LAlea() % 3) Note(d, e, LAlea() % 4 ? uint16_t(LAlea() % 20) : note::KNoteAbsent);
  }
  int LNonNuls = 0;
  for (int k = 0; k < 40; ++k) {
    TypeDomaine LSemaines;
    for (int w = 1; w <= 52; ++w)
      if (LAlea() % 4 == 0) LSemaines.AjouterSemaine(w);
    for (uint32_t e : LEleves)
      for (uint32_t LGroupe : {g, h, 0u}) {
        double LAttendu = 0;
        for (int w = 1; w <= 55; ++w) {
          if (!LSemaines.Contient(w)) continue;
          const V LUn{LGroupe};
          LAttendu =
              std::max(LAttendu, double(N()->DateDernierDevoirNoteDansGroupes(
                                     e, LUn, an->DateFinSemaine(w), an->DateDebutSemaine(w))));
        }
        ASSERT_EQ(double(N()->DateDernierDevoirNoteParSemaine(e, LGroupe, LSemaines)), LAttendu)
            << "pupil " << e << " group " << LGroupe << " weeks " << LSemaines.Valeur();
        LNonNuls += LAttendu > 0;
      }
  }
  // The bases are not so sparse that every answer is 0.
  EXPECT_GT(LNonNuls, 100);
}

// Class parts: pupil X is in part PA of 3A (drawn into group G) until 9
// December, in part PB (group H) all year; his later grade in G does not
// count for PA, over dates or over weeks.
TEST_F(RequetesDevoirs, DernierDevoirDansDesPartiesDeClasse) {
  const uint32_t a = Classe(u"3A");
  const auto Partie = [&](const char16_t* ANom) {
    const uint32_t p = Creer(Base->XiPartieDeClasse(), [&](TypePartieDeClasse& r) {
      r.Nom = ANom;
      r.NumeroClasse = a;
    });
    const uint32_t g =
        Creer(Base->XiGroupe(), [&](TypeGroupe& r) { r.NomKIV = r.NomMALVERO = ANom; });
    Creer(Base->XiRelationGroupeComposante(), [&](TypeRelationGroupeComposante& r) {
      r.NumeroGroupe = g;
      r.NumeroComposante = p;
      r.GenreComposante = TypeGenreRessource::PartieDivision;
    });
    return std::pair{p, g};
  };
  const auto [LPA, g] = Partie(u"PA");
  const auto [LPB, h] = Partie(u"PB");
  const uint32_t x = Eleve(u"X");
  Dans(x, a, KDebut, KFin);
  const auto DansPartie = [&](uint32_t APartie, double ADebut, double AFin) {
    Creer(Base->XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::PartieDivision;
      r.NumeroRessource = APartie;
      r.NumeroEleve = x;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  };
  DansPartie(LPA, KDebut, 46000);
  DansPartie(LPB, KDebut, KFin);
  const auto Noter = [&](uint32_t AGroupe, double ADate) {
    const uint32_t LDeG = ServiceMatiere(u"Latin", 0, AGroupe);
    const uint32_t LPart = ServicePartie(LDeG, a);
    const uint32_t d = Devoir(LPart, ADate);
    Attacher(d, LPart, 0);
    Note(d, x, 0x0A00);
  };
  Noter(g, 45950);
  Noter(g, 46100);
  Noter(h, 46050);
  const V G{g};
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansGroupes(x, G, KFin, KDebut)), 46100);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartie(x, LPA, KFin, KDebut)), 45950);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartie(x, LPA, KFin, 45960)), 0);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartie(x, LPB, KFin, KDebut)), 46050);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansParties(x, V{LPA, LPB}, KFin, KDebut)), 46050);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansParties(x, V{LPA}, 46040, KDebut)), 45950);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartie(x, LPA + 99, KFin, KDebut)), 0);
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(1, 52);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteParSemaine(x, g, LAnnee)), 46100);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartieSurDomaine(x, LPA, LAnnee)), 45950);
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartieSurDomaine(x, LPB, LAnnee)), 46050);
  TypeDomaine LAutomne;
  LAutomne.AjouterIntervalle(1, 6);  // before the first grade
  EXPECT_EQ(double(N()->DateDernierDevoirNoteDansPartieSurDomaine(x, LPA, LAutomne)), 0);
}

}  // namespace
}  // namespace requetes_devoir_notation_test
}  // namespace tessaron
