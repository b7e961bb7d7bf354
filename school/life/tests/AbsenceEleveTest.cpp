// The pupils' absences service on a class of three pupils: the grid entry
// over existing absences (a table of cases), several pupils at once, the
// merge over days without school, the refused ranges and teachers, the
// remainder of a split absence, the range setters, the journal and a seeded
// run of random entries against a per-place model.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/structure/TableSco_JourFerie.h"

namespace tessaron::essai_absences {
namespace {

class AbsencesEleve : public ::testing::Test {
 protected:
  void Saisir(std::vector<uint32_t> AEleves, uint32_t d, uint32_t f, uint32_t m,
              bool AFermer = false) {
    K.S()->GererSaisiePourLesEleves(AEleves, d, f, m, false, AFermer, 0);
  }
  // "debut-fin:motif" of slots of Monday of week 2 (day 7).
  std::string P(uint32_t d, uint32_t f, const char* m) {
    return std::to_string(K.Place(7, d)) + "-" + std::to_string(K.Place(7, f)) + ":" + m;
  }
  TEcoleAbsences K;
};

// One pupil, one existing absence, one entry of Monday of week 2.
TEST_F(AbsencesEleve, SaisieSurUneAbsenceExistante) {
  const uint32_t e = K.Eleves[0];
  const struct {
    const char* Cas;
    uint32_t Debut, Fin;  // the existing absence (slots)
    bool Malade;          // its motive: Malade, else Famille
    bool Ouverte;
    uint32_t SaisieDebut, SaisieFin;  // the entry, motive Malade
    bool Fermer;
    std::vector<std::string> Attendues;
  } KCas[] = {
      {"même plage, même motif: l'absence s'en va", 10, 12, true, false, 10, 12, false, {}},
      {"même plage, autre motif: re-motivée",
       10,
       12,
       false,
       false,
       10,
       12,
       false,
       {P(10, 12, "M")}},
      {"8-15 coupée par 10-12",
       8,
       15,
       false,
       false,
       10,
       12,
       false,
       {P(8, 9, "F"), P(10, 12, "M"), P(13, 15, "F")}},
      {"contiguë de même motif: fusionnée", 5, 9, true, false, 10, 12, false, {P(5, 12, "M")}},
      {"dans la saisie: remplacée", 11, 11, false, false, 10, 12, false, {P(10, 12, "M")}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    for (uint32_t n : K.T()->ListerParEleve(e)) K.S()->Supprimer(n);
    K.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{e}, K.Place(7, c.Debut),
                                    K.Place(7, c.Fin), c.Malade ? K.Malade : K.Famille, false,
                                    false, 0);
    Saisir({e}, K.Place(7, c.SaisieDebut), K.Place(7, c.SaisieFin), K.Malade, c.Fermer);
    EXPECT_EQ(K.AbsencesDe(e), c.Attendues);
  }
}

TEST_F(AbsencesEleve, AbsenceOuverteFermeeAvantLaSaisie) {
  const uint32_t e = K.Eleves[0];
  K.Absence(e, K.Place(7, 2), CPlaceFinAbsenceOuverte, K.Famille);
  Saisir({e}, K.Place(7, 10), K.Place(7, 12), K.Malade, true);
  EXPECT_EQ(K.AbsencesDe(e), (std::vector<std::string>{P(2, 9, "F"), P(10, 12, "M")}));
}

TEST_F(AbsencesEleve, PlusieursEleves) {
  const uint32_t a = K.Eleves[0], b = K.Eleves[1];
  const uint32_t x = K.Absence(a, K.Place(7, 10), K.Place(7, 12), K.Famille);
  Saisir({a, b}, K.Place(7, 10), K.Place(7, 12), K.Malade);
  EXPECT_EQ(K.AbsencesDe(a), std::vector<std::string>{P(10, 12, "M")});
  EXPECT_TRUE(K.T()->TrouverArticle(x)) << "re-motivated, not replaced";
  EXPECT_EQ(K.AbsencesDe(b), std::vector<std::string>{P(10, 12, "M")});
  // Each new absence got its follow-up.
  EXPECT_EQ(K.B()
                ->XiSuiviAbsenceRetard()
                ->ListerParElement(K.T()->ListerParEleve(b)[0], GAR_Absence)
                .size(),
            1u);
}

// Friday's end and Monday's start merge over a weekend without school,
// never over a worked Saturday nor with a reporting date.
TEST_F(AbsencesEleve, RegrouperContinues) {
  const uint32_t ppj = K.PlacesParJour();
  const struct {
    const char* Cas;
    bool SamediOuvre;
    bool Signalee;
    size_t Restantes;
  } KCas[] = {
      {"week-end libre", false, false, 1},
      {"samedi travaillé", true, false, 2},
      {"date de signalement", false, true, 2},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t e = K.Eleves[2];
    for (uint32_t n : K.T()->ListerParEleve(e)) K.S()->Supprimer(n);
    K.B()->ParametresGrille()->SetJoursOuvres(5, c.SamediOuvre);
    const uint32_t v = K.Absence(e, K.Place(4, 0), K.Place(4, ppj - 1), K.Malade);
    K.Absence(e, K.Place(7, 0), K.Place(7, 3), K.Malade);
    if (c.Signalee) {
      TypeAbsenceEleve r = K.T()->Article(v);
      r.DTSignalementFamille = TDateTime(46280.0);
      K.T()->Modifier(v, r);
    }
    K.S()->RegrouperContinues(e);
    EXPECT_EQ(K.T()->ListerParEleve(e).size(), c.Restantes);
  }
}

// A merged absence's teacher 1 is a teacher like any other.
TEST_F(AbsencesEleve, RegrouperGardeLeProfesseurUn) {
  ASSERT_EQ(K.Professeur, 1u);
  const uint32_t e = K.Eleves[0];
  const uint32_t a = K.Absence(e, K.Place(7, 0), K.Place(7, 3), K.Malade);
  const uint32_t b = K.Absence(e, K.Place(7, 4), K.Place(7, 6), K.Malade);
  K.S()->ModifierProfesseur(b, 1);
  K.S()->RegrouperContinues(e);
  EXPECT_EQ(K.AbsencesDe(e), std::vector<std::string>{P(0, 6, "M")});
  EXPECT_EQ(K.T()->Article(a).NumeroProfesseur, 1u);
}

// Refused before anything is written.
TEST_F(AbsencesEleve, SaisiesRefusees) {
  const uint32_t e = K.Eleves[0];
  const uint32_t LDerniere =
      static_cast<uint32_t>(K.B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
          K.B()->ParametresAnnee()->GetDerniereDate())) +
      K.PlacesParJour() - 1;
  EXPECT_THROW(Saisir({e}, K.Place(7, 5), K.Place(7, 4), K.Malade), EArgumentInvalide);
  EXPECT_THROW(Saisir({e}, LDerniere, LDerniere + 1, K.Malade), EArgumentInvalide);
  EXPECT_THROW(Saisir({e}, K.Place(7, 5), K.Place(7, 6), 0), EExceptionArticleInexistant);
  EXPECT_THROW(K.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{e}, K.Place(7, 5),
                                               K.Place(7, 6), K.Malade, false, false, 99),
               EExceptionArticleInexistant);
  EXPECT_TRUE(K.T()->ListerParEleve(e).empty());
  EXPECT_TRUE(K.Lignes.empty());
}

class TConnexionProfesseurEssai : public TObjetInterfacable,
                                  public virtual IGestionUtilisateurConnecte,
                                  public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionProfesseurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  explicit TConnexionProfesseurEssai(uint32_t AProfesseur)
      : TObjetInterfacable(true), FProfesseur(AProfesseur) {}
  int32_t GetIdentConnexion() override { return 3; }
  uint8_t GetGenreUtilisateur() override { return 1; }
  uint32_t GetIdentEtendu() override { return FProfesseur; }
  bool RequeteAdministrateur() override { return false; }

 private:
  uint32_t FProfesseur;
};

// A teacher's connection enters absences in its own name only.
TEST_F(AbsencesEleve, ProfesseurDeLaConnexion) {
  const uint32_t e = K.Eleves[0];
  auto c = Nouveau<TConnexionProfesseurEssai>(K.Professeur);
  TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, c);
  TInscriptionExtensions d(IDroitsRequeteCours::IID, c);
  TypeProfesseur p;
  K.B()->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"AUTRE";
  const uint32_t LAutre = K.E.Refs.Creer(K.B()->XiProfesseur(), p);
  EXPECT_THROW(K.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{e}, K.Place(7, 5),
                                               K.Place(7, 6), K.Malade, false, false, LAutre),
               EArgumentInvalide);
  EXPECT_TRUE(K.T()->ListerParEleve(e).empty());
  K.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{e}, K.Place(7, 5), K.Place(7, 6), K.Malade,
                                  false, false, 0);
  ASSERT_EQ(K.T()->ListerParEleve(e).size(), 1u);
  EXPECT_EQ(K.T()->Article(K.T()->ListerParEleve(e)[0]).NumeroProfesseur, K.Professeur);
}

// The part after the entry keeps what the office noted and the follow-ups.
TEST_F(AbsencesEleve, ResteDUneAbsenceCoupee) {
  const uint32_t e = K.Eleves[0];
  Saisir({e}, K.Place(7, 2), K.Place(7, 15), K.Famille);
  const uint32_t x = K.T()->ListerParEleve(e)[0];
  K.S()->ModifierJustification(x, u"certificat");
  K.S()->ModifierReglement(x, true);
  // A follow-up worth copying: a letter model was chosen.
  TypeLettreType l;
  K.B()->XiLettreType()->ValeursParDefaut(l);
  l.Libelle = u"Courrier";
  const uint32_t LLettre = K.E.Refs.Creer(K.B()->XiLettreType(), l);
  TypeSuiviAbsenceRetard s;
  K.B()->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  s.GenreAbsenceRetard = GAR_Absence;
  s.NumeroElement = x;
  s.NumeroLettreType = LLettre;
  K.B()->XiSuiviAbsenceRetard()->CreerArticle(s);
  Saisir({e}, K.Place(7, 8), K.Place(7, 9), K.Malade);
  const std::vector<uint32_t> L = K.T()->ListerParEleve(e);
  ASSERT_EQ(L.size(), 3u);
  const TypeAbsenceEleve& r = K.T()->Article(L[2]);
  EXPECT_EQ(r.PlaceDebut, K.Place(7, 10));
  EXPECT_EQ(r.Justification, u"certificat");
  EXPECT_TRUE(r.Reglee);
  EXPECT_TRUE(r.VuVieScolaire);
  size_t LAvecLettre = 0;
  for (uint32_t n : K.B()->XiSuiviAbsenceRetard()->ListerParElement(L[2], GAR_Absence))
    LAvecLettre += K.B()->XiSuiviAbsenceRetard()->Article(n).NumeroLettreType == LLettre;
  EXPECT_EQ(LAvecLettre, 1u);
}

TEST_F(AbsencesEleve, PlagesDirectes) {
  const uint32_t e = K.Eleves[0];
  const uint32_t x = K.Absence(e, K.Place(7, 4), K.Place(7, 6), K.Malade);
  K.S()->ModifierPlaceDebut(x, K.Place(7, 7));
  K.S()->ModifierPlaceFin(x, K.Place(7, 3));
  EXPECT_EQ(K.AbsencesDe(e), std::vector<std::string>{P(4, 6, "M")}) << "nothing changed";
  K.E.Journal.Appels.clear();
  K.S()->ModifierPlaceDebut(x, K.Place(7, 2));
  K.S()->ModifierPlaceFin(x, K.Place(7, 5));
  const std::string n = std::to_string(e) + " ";
  EXPECT_EQ(K.E.Journal.De("Repas"),
            (std::vector<std::string>{"Repas " + n + std::to_string(K.Place(7, 2)) + " " +
                                          std::to_string(K.Place(7, 4)) + " +",
                                      "Repas " + n + std::to_string(K.Place(7, 5)) + " " +
                                          std::to_string(K.Place(7, 6)) + " -"}));
}

TEST_F(AbsencesEleve, Journal) {
  const uint32_t e = K.Eleves[0];
  Saisir({e}, K.Place(7, 2), K.Place(7, 15), K.Famille);  // one creation
  Saisir({e}, K.Place(7, 8), K.Place(7, 9), K.Malade);    // the entry and the remainder
  ASSERT_EQ(K.Lignes.size(), 3u);
  for (const std::string& l : K.Lignes) EXPECT_TRUE(l.starts_with("création ")) << l;
  const std::vector<uint32_t> L = K.T()->ListerParEleve(e);
  K.S()->Supprimer(L[1]);
  ASSERT_EQ(K.Lignes.size(), 4u);
  EXPECT_TRUE(K.Lignes[3].starts_with("suppression ")) << K.Lignes[3];
  EXPECT_EQ(K.Lignes[3].find("ALPHA"), std::string::npos) << "no pupil name";
  // A failed call journals nothing.
  EXPECT_THROW(K.S()->Supprimer(L[1]), EExceptionArticleInexistant);
  EXPECT_EQ(K.Lignes.size(), 4u);
  // A follow-up with a letter model: the sending is journalled.
  TypeLettreType l;
  K.B()->XiLettreType()->ValeursParDefaut(l);
  l.Libelle = u"Courrier";
  TypeSuiviAbsenceRetard s;
  K.B()->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  s.GenreAbsenceRetard = GAR_Absence;
  s.NumeroElement = L[0];
  s.NumeroLettreType = K.E.Refs.Creer(K.B()->XiLettreType(), l);
  uint32_t n = 0;
  K.E.Service<IServiceSuiviAbsenceRetard>()->Creer(s, n);
  ASSERT_EQ(K.Lignes.size(), 5u);
  EXPECT_EQ(K.Lignes[4], "envoiLettreType " + std::to_string(L[0]));
}

// The sending and answer media of a follow-up, each set and cleared alone.
TEST_F(AbsencesEleve, MediasDUnSuivi) {
  Saisir({K.Eleves[0]}, K.Place(7, 2), K.Place(7, 5), K.Famille);
  TypeMedia m;
  K.B()->XiMedia()->ValeursParDefaut(m);
  m.Libelle = u"Pigeon";
  const uint32_t LMedia = K.E.Refs.Creer(K.B()->XiMedia(), m);
  TypeSuiviAbsenceRetard s;
  K.B()->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  s.NumeroElement = K.T()->ListerParEleve(K.Eleves[0])[0];
  s.Envoi.Interlocuteur = u"La mère";
  uint32_t n = 0;
  IPtr<IServiceSuiviAbsenceRetard> LService = K.E.Service<IServiceSuiviAbsenceRetard>();
  LService->Creer(s, n);
  LService->ModifierMediaDeReponse(n, LMedia);
  EXPECT_EQ(K.B()->XiSuiviAbsenceRetard()->Article(n).Reponse.NumeroMedia, LMedia);
  EXPECT_EQ(K.B()->XiSuiviAbsenceRetard()->Article(n).Envoi.NumeroMedia, 0u);
  LService->ModifierMedia(n, LMedia);
  LService->ModifierMediaDeReponse(n, 0);
  EXPECT_EQ(K.B()->XiSuiviAbsenceRetard()->Article(n).Envoi.NumeroMedia, LMedia);
  EXPECT_EQ(K.B()->XiSuiviAbsenceRetard()->Article(n).Reponse.NumeroMedia, 0u);
  EXPECT_THROW(LService->ModifierMedia(n + 1000, 0), EExceptionArticleInexistant);
}

// Random entries of school places for one to three pupils; after each: no overlap,
// no two continuous absences of one motive apart, and at every school place
// the motive of the last entry that covered it.
TEST_F(AbsencesEleve, SaisiesAleatoires) {
  std::mt19937 LAlea(291);
  const uint32_t ppj = K.PlacesParJour();
  TRequetesPlaces* q = K.B()->RequetesPlaces();
  std::vector<uint32_t> LEcole;  // the school places of weeks 2 and 3
  for (int j = 7; j < 21; ++j)
    for (uint32_t s = 0; s < ppj; ++s)
      if (q->EstPlaceJourTravaille(static_cast<int32_t>(K.Place(j, s)), true))
        LEcole.push_back(K.Place(j, s));
  const uint32_t LMotifs[] = {K.Malade, K.Famille, K.Inconnu};
  std::map<uint32_t, std::map<uint32_t, uint32_t>> LModele;  // pupil -> place -> motive
  for (int k = 0; k < 1500; ++k) {
    std::vector<uint32_t> LChoisis;  // one to three pupils of the class
    const uint32_t LMasque = 1 + LAlea() % 7;
    for (uint32_t b = 0; b < 3; ++b)
      if (LMasque & (1u << b)) LChoisis.push_back(K.Eleves[b]);
    const size_t i = LAlea() % LEcole.size();
    const size_t j = std::min(LEcole.size() - 1, i + LAlea() % 40);
    const uint32_t d = LEcole[i], f = LEcole[j];
    uint32_t m = LMotifs[LAlea() % 3];
    // Not every chosen pupil with the entered motive at the start: the
    // entry is never a re-entry, so every place it covers takes its motive.
    auto MotifA = [&](uint32_t e) {
      const auto w = LModele[e].find(d);
      return w == LModele[e].end() ? 0u : w->second;
    };
    if (std::all_of(LChoisis.begin(), LChoisis.end(), [&](uint32_t e) { return MotifA(e) == m; }))
      m = m == K.Malade ? K.Famille : K.Malade;
    Saisir(LChoisis, d, f, m);
    for (uint32_t e : LChoisis)
      for (size_t p = i; p <= j; ++p) LModele[e][LEcole[p]] = m;
    for (uint32_t e : K.Eleves) {
      auto& LPlaces = LModele[e];
      const std::vector<uint32_t> L = K.T()->ListerParEleve(e);
      std::map<uint32_t, uint32_t> LVu;
      for (size_t a = 0; a < L.size(); ++a) {
        const TypeAbsenceEleve& x = K.T()->Article(L[a]);
        if (a > 0) {
          const TypeAbsenceEleve& w = K.T()->Article(L[a - 1]);
          ASSERT_LT(w.PlaceFin, x.PlaceDebut) << "overlap at entry " << k;
          ASSERT_FALSE(w.NumeroMotif == x.NumeroMotif &&
                       static_cast<uint32_t>(q->PlaceOuvrableAPartirDe(
                           static_cast<int32_t>(w.PlaceFin) + 1)) == x.PlaceDebut)
              << "continuous absences left apart at entry " << k;
        }
        for (uint32_t p = x.PlaceDebut; p <= x.PlaceFin; ++p) LVu[p] = x.NumeroMotif;
      }
      for (uint32_t p : LEcole) {
        const auto v = LVu.find(p);
        const auto w = LPlaces.find(p);
        ASSERT_EQ(v == LVu.end() ? 0u : v->second, w == LPlaces.end() ? 0u : w->second)
            << "place " << p << " of pupil " << e << " after entry " << k;
      }
    }
  }
}

// After a day became a public holiday: a one-day absence on it goes, one
// starting on it starts on the next day, one ending on it ends the day
// before; an absence that stays on holidays to the year's end goes too.
TEST_F(AbsencesEleve, ConversionApresUnJourFerie) {
  const uint32_t e = K.Eleves[0], ppj = K.PlacesParJour();
  const uint32_t LJour = K.Absence(e, K.Place(8, 2), K.Place(8, 5), K.Malade);
  const uint32_t LDebut = K.Absence(e, K.Place(8, 8), K.Place(10, 3), K.Famille);
  const uint32_t LFin = K.Absence(e, K.Place(22, 2), K.Place(23, 4), K.Malade);
  TypeJourFerie f;
  K.B()->XiJourFerie()->ValeursParDefaut(f);
  f.DateDebut = TDateTime(K.B()->ParametresAnnee()->GetPremiereDate().Valeur + 8);
  f.DateFin = f.DateDebut;
  f.Libelle = u"Férié";
  K.B()->XiJourFerie()->CreerArticle(f);
  TypeJourFerie g = f;
  g.DateDebut = TDateTime(f.DateDebut.Valeur + 15);
  g.DateFin = g.DateDebut;
  g.Libelle = u"Férié 2";
  K.B()->XiJourFerie()->CreerArticle(g);
  const uint32_t LDerniere =
      static_cast<uint32_t>(K.B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(
          K.B()->ParametresAnnee()->GetDerniereDate())) +
      ppj - 1;
  TypeJourFerie h = f;
  h.DateDebut = TDateTime(K.B()->ParametresAnnee()->GetDerniereDate().Valeur - 3);
  h.DateFin = TDateTime(K.B()->ParametresAnnee()->GetDerniereDate().Valeur + 30);
  h.Libelle = u"Fin d'année";
  K.B()->XiJourFerie()->CreerArticle(h);
  const uint32_t LOuverte =
      K.Absence(K.Eleves[1], LDerniere - 1, CPlaceFinAbsenceOuverte, K.Malade);
  K.S()->ConvertirSuivantJoursOuvresEtFeries(true);
  EXPECT_FALSE(K.T()->TrouverArticle(LJour));
  ASSERT_TRUE(K.T()->TrouverArticle(LDebut));
  EXPECT_EQ(K.T()->Article(LDebut).PlaceDebut, K.Place(9, 0));
  ASSERT_TRUE(K.T()->TrouverArticle(LFin));
  EXPECT_EQ(K.T()->Article(LFin).PlaceFin, K.Place(22, ppj - 1));
  EXPECT_FALSE(K.T()->TrouverArticle(LOuverte)) << "no school place left before the year's end";
}

}  // namespace
}  // namespace tessaron::essai_absences
