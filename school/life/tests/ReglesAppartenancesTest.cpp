// The day type and the pure membership rules, as tables over a school year
// of days 100 to 464 (day 280 standing for 1 March).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/life/ReglesAppartenances.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"

namespace tessaron {

// Read in the failures of gtest.
void PrintTo(const TLigneAppartenance& l, std::ostream* o) {
  *o << "{" << l.Numero << ", " << l.Ressource << ", " << l.Debut.Rang() << ", " << l.Fin.Rang()
     << "}";
}

namespace {

using TE = TypeEtapeAppartenance;

TJour J(int64_t n) {
  return TJour::DuRang(n);
}
const TJour Fin = TJour::SansFin();
const TJour Debut = TJour::SansDebut();

TEST(JourAppartenance, ConversionsExactesAuxDeuxBouts) {
  const struct {
    double Date;
    TJour Jour;
    double Retour;
  } KCas[] = {
      {0.0, Debut, 0.0},
      {-3.5, Debut, 0.0},
      {46082.75, J(46082), 46082.0},
      {CDateSansFin, Fin, CDateSansFin},
      {HUGE_VAL, Fin, CDateSansFin},
      {2147483647.0, Fin, CDateSansFin},
      {2147483646.9, J(2147483646), 2147483646.0},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(TJour::DepuisDate(c.Date), c.Jour);
    EXPECT_EQ(TJour::DepuisDate(c.Date).VersDate().Valeur, c.Retour);
  }
  EXPECT_THROW(TJour::DepuisDate(std::nan("")), EConvertError);
}

TEST(JourAppartenance, LesBoutsSaturentEtLeRangDepasse) {
  EXPECT_EQ(Fin.Lendemain(), Fin);
  EXPECT_EQ(Fin.Veille(), Fin);
  EXPECT_EQ(Debut.Veille(), Debut);
  EXPECT_EQ(J(5).Lendemain(), J(6));
  // The day after the open end is past every day only as a rank.
  EXPECT_GT(Fin.Rang() + 1, Fin.Rang());
  EXPECT_LT(Debut, J(1));
  EXPECT_LT(J(2147483646), Fin);
}

TEST(ReglesAppartenances, NormaliserDatesPresence) {
  const TBornesPresence KAnnee{J(100), J(464), Debut, Debut};
  const TBornesPresence KEntreSort{J(100), J(464), J(150), J(300)};
  const struct {
    const char* Cas;
    TBornesPresence Bornes;
    bool SansClasse;
    double D1, D2;
    TJour R1, R2;
  } KCas[] = {
      {"ajout coupé à l'année", KAnnee, false, 50.5, CDateSansFin, J(100), J(464)},
      {"ajout dans l'année, heures tronquées", KAnnee, false, 280.9, 290.2, J(280), J(290)},
      {"ajout avant l'entrée commence à l'entrée", KEntreSort, false, 120, 200, J(150), J(200)},
      {"ajout après la sortie finit à la sortie", KEntreSort, false, 200, 400, J(200), J(300)},
      {"retrait jusqu'aux bouts de l'année élargi", KAnnee, true, 100, 464, Debut, Fin},
      {"retrait dans l'année gardé", KAnnee, true, 101, 463, J(101), J(463)},
      {"retrait ignore entrée et sortie", KEntreSort, true, 120, 400, J(120), J(400)},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TJour d1 = TJour::DepuisDate(c.D1), d2 = TJour::DepuisDate(c.D2);
    NormaliserDatesPresence(c.Bornes, c.SansClasse, d1, d2);
    EXPECT_EQ(d1, c.R1);
    EXPECT_EQ(d2, c.R2);
  }
  // Wholly after the pupil left.
  TJour d1 = J(350), d2 = J(400);
  try {
    NormaliserDatesPresence(KEntreSort, false, d1, d2);
    ADD_FAILURE();
  } catch (const EErreurDatesIncoherentes& e) {
    EXPECT_EQ(e.Message(), u"La date d'entrée est supérieure à la date de sortie");
  }
}

// Classes 1 (A) and 2 (B); notes by class and day.
struct TCasReecriture {
  const char* Cas;
  std::vector<TLigneAppartenance> Lignes;
  uint32_t Classe;
  TJour D1, D2;
  bool Partiel;
  std::multimap<uint32_t, int64_t> Notes;
  // The rows after the rewriting and the merge of the class joined.
  std::vector<TLigneAppartenance> Attendu;
};

std::vector<TLigneAppartenance> Reecrire(const TCasReecriture& c,
                                         std::vector<TEtapeAppartenance>* AEtapes = nullptr) {
  auto LDerniere = [&](uint32_t k, TJour s, TJour e) {
    TJour o = TJour::SansDebut();
    auto [i, f] = c.Notes.equal_range(k);
    for (; i != f; ++i)
      if (J(i->second) >= s && J(i->second) <= e) o = std::max(o, J(i->second));
    return o;
  };
  const auto p = PlanReecritureClasse(c.Lignes, c.Classe, c.D1, c.D2, c.Partiel, LDerniere);
  if (AEtapes) *AEtapes = p;
  std::vector<TLigneAppartenance> r = AppliquerEtapes(c.Lignes, p);
  std::vector<TLigneAppartenance> LJointe;
  for (const auto& l : r)
    if (l.Ressource == c.Classe) LJointe.push_back(l);
  return AppliquerEtapes(r, PlanFusionContigues(LJointe));
}

TEST(ReglesAppartenances, ReecritureDesClasses) {
  const TCasReecriture KCas[] = {
      {"A à B le 1er mars, jusqu'à la fin ouverte",
       {{1, 1, J(100), Fin}},
       2,
       J(280),
       Fin,
       false,
       {},
       {{2, 1, J(100), J(279)}, {1, 2, J(280), Fin}}},
      {"note en A le 10 mars, ajout partiel : A jusqu'au 10, B dès le 11",
       {{1, 1, J(100), Fin}},
       2,
       J(280),
       Fin,
       true,
       {{1, 289}},
       {{2, 1, J(100), J(279)}, {3, 1, J(280), J(289)}, {1, 2, J(290), Fin}}},
      {"note en A sans ajout partiel : la note est contrôlée, le changement entier",
       {{1, 1, J(100), Fin}},
       2,
       J(280),
       Fin,
       false,
       {{1, 289}},
       {{2, 1, J(100), J(279)}, {1, 2, J(280), Fin}}},
      {"sans classe : B sur la période",
       {},
       2,
       J(280),
       J(300),
       false,
       {},
       {{1, 2, J(280), J(300)}}},
      {"1-15 puis 16-31 mars se joignent",
       {{1, 2, J(280), J(294)}},
       2,
       J(295),
       J(310),
       false,
       {},
       {{1, 2, J(280), J(310)}}},
      {"retrait au milieu : deux morceaux qui se touchent ne se joignent pas",
       {{1, 1, J(100), J(464)}},
       0,
       J(200),
       J(250),
       false,
       {},
       {{2, 1, J(100), J(199)}, {3, 1, J(251), J(464)}}},
      {"retrait de toute l'année", {{1, 1, J(100), Fin}}, 0, Debut, Fin, false, {}, {}},
      {"retrait partiel avec note : la ligne part sur toute la période",
       {{1, 1, J(100), J(464)}},
       0,
       J(200),
       J(250),
       true,
       {{1, 220}},
       {{2, 1, J(100), J(199)}, {3, 1, J(251), J(464)}}},
      {"retrait partiel, note le dernier jour : rien ne part",
       {{1, 1, J(100), J(464)}},
       0,
       J(200),
       J(250),
       true,
       {{1, 250}},
       {{2, 1, J(100), J(199)}, {1, 1, J(200), J(464)}}},
      {"trou entre deux classes comblé, A puis C, puis B",
       {{1, 1, J(100), J(150)}, {2, 3, J(200), J(464)}},
       2,
       J(120),
       J(300),
       false,
       {},
       {{3, 1, J(100), J(119)}, {1, 2, J(120), J(300)}, {6, 3, J(301), J(464)}}},
      {"déjà dans la classe : rien ne change",
       {{1, 2, J(100), Fin}},
       2,
       J(280),
       J(464),
       false,
       {},
       {{1, 2, J(100), Fin}}},
  };
  // The rows compare by class and dates: which row number survives is the
  // steps' business.
  auto SansNumeros = [](std::vector<TLigneAppartenance> v) {
    for (auto& l : v) l.Numero = 0;
    return v;
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(SansNumeros(Reecrire(c)), SansNumeros(c.Attendu));
  }
}

TEST(ReglesAppartenances, LesNotesSontControleesOuLeChangementCommence) {
  // Without partial addition the change starts on its first day and the
  // check covers the note; with it, the check starts the day after.
  for (bool LPartiel : {false, true}) {
    SCOPED_TRACE(LPartiel);
    TCasReecriture c{"", {{1, 1, J(100), Fin}}, 2, J(280), J(464), LPartiel, {{1, 289}}, {}};
    std::vector<TEtapeAppartenance> p;
    Reecrire(c, &p);
    const auto LControle = std::find_if(p.begin(), p.end(), [](const TEtapeAppartenance& e) {
      return e.Genre == TE::ControlerNotes;
    });
    ASSERT_NE(LControle, p.end());
    EXPECT_EQ(LControle->Ressource, 1u);
    EXPECT_EQ(LControle->Debut, LPartiel ? J(290) : J(280));
    EXPECT_EQ(LControle->Fin, J(464));
  }
}

TEST(ReglesAppartenances, FusionEnChaine) {
  const std::vector<TLigneAppartenance> LLignes = {
      {1, 2, J(10), J(19)}, {2, 2, J(20), J(29)}, {3, 2, J(30), Fin}, {4, 2, Fin, Fin}};
  // Three touching rows become the last; an open end touches nothing.
  const auto r = AppliquerEtapes(LLignes, PlanFusionContigues(LLignes));
  EXPECT_EQ(r, (std::vector<TLigneAppartenance>{{3, 2, J(10), Fin}, {4, 2, Fin, Fin}}));
}

}  // namespace
}  // namespace tessaron
