// The infirmary services over a pupil of a class with two courses on Monday
// (slots 0-1 and 2-4, none after): the grid entry's additions, extensions,
// merges, cuts and deletions, the removal that wins for a selection,
// confidentiality and publication, symptoms and acts, the deletions and
// their cascades (dossier elements, outcomes, medical records), the purge,
// and the edit of a pupil's medical informations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/life/ServiceSco_ActeMedical.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_IssueInterventionInfirmerie.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationDossierInfoMedical.h"
#include "school/life/tests/EcoleAbsencesEssai.h"
#include "school/model/life/DateUnAnAvant.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace test_infirmerie {

using essai_absences::TEcoleAbsences;

// Monday of week 2: its slots start at 8:00, back to back.
class TInfirmerieEssai : public TEcoleAbsences {
 public:
  // The order of steps matters: the class must exist before its links to the pupils, and Classe
  // must be set before Cours runs, because Cours attaches each course to it. Tests rely on the
  // result: CoursA on slots 0 and 1, CoursB on slots 2 to 4, and no course from slot 5 on.
  TInfirmerieEssai() {
    TBaseXiSco* b = B();
    const uint32_t m = b->ParametresGrille()->Derivees().DureePlaceEnMinutes;
    // Minutes are not padded: 510 gives "8h30" and 480 gives "8h0". Libelle has the same text
    // parsed back into a time, so the format has to stay one that HoraireDeTexte reads.
    auto Texte = [](uint32_t AMinutes) {
      return U(std::to_string(AMinutes / 60) + "h" + std::to_string(AMinutes % 60));
    };
    // The labels already in the base go first, so that the slot times come from the loop below
    // alone.
    for (uint32_t n : b->XiLibelleHoraire()->GetNumerosArticles())
      b->XiLibelleHoraire()->Supprimer(n);
    // The end of slot s and the start of slot s + 1 are the same minute, 8 * 60 + (s + 1) * m.
    // This absence of gaps is what lets H turn a number of places into a time by a plain
    // multiplication.
    for (uint32_t s = 0; s < PlacesParJour(); ++s) {
      Libelle(s, H_Debut, Texte(8 * 60 + s * m));
      Libelle(s, H_Fin, Texte(8 * 60 + (s + 1) * m));
    }
    TypeClasse k;
    b->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"INF";
    Classe = E.Refs.Creer(b->XiClasse(), k);
    // Pupils join the class from the first date of the year with no end date, so the Monday of
    // week 2 falls inside the membership and the class's courses become theirs.
    for (uint32_t e : Eleves) {
      TypeRelationRessourceEleve r;
      b->XiRelationRessourceEleve()->ValeursParDefaut(r);
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = Classe;
      r.NumeroEleve = e;
      r.DateDebut = b->ParametresAnnee()->GetPremiereDate();
      r.DateFin = CDateSansFin;
      E.Refs.Creer(b->XiRelationRessourceEleve(), r);
    }
    CoursA = Cours(0, 2);
    CoursB = Cours(2, 3);
  }

  IPtr<IServicePassageInfirmerie> S() { return E.Service<IServicePassageInfirmerie>(); }
  TXiPassageInfirmerie* T() { return B()->XiPassageInfirmerie(); }
  // The week is fixed at 2, which lies within the weeks 1 to 40 given to the courses.
  uint32_t Pl(uint32_t ASlot) {
    return uint32_t(B()->RequetesPlaces()->PlaceAbsolueDeSemaine(ASlot, 2));
  }
  // Slot 0's start plus AX places.
  TDateTime H(double AX) {
    // AX may be fractional: H(2.5) is the middle of slot 2. H(5) is both the end of slot 4 and the
    // start of slot 5, so a visit over the whole of CoursB runs from H(2) to H(5).
    return B()->RequetesPlaces()->DateHeureDePlaceAbsolue(int32_t(Pl(0)), false).Valeur +
           AX * static_cast<double>(B()->ParametresGrille()->Derivees().DureePlace);
  }
  // Writes straight to the table, without the service's entry rules, so a test can set up states
  // that a click would not produce, such as a departure in the middle of a place.
  uint32_t Passage(uint32_t AEleve, double ADepart, double ARetour) {
    TypePassageInfirmerie r;
    T()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.HeureDepart = H(ADepart);
    r.HeureRetour = H(ARetour);
    return T()->CreerArticle(r);
  }
  // The pupil's visits as "departure-return" in places from slot 0.
  std::vector<std::string> Passages(uint32_t AEleve) {
    const double d = static_cast<double>(B()->ParametresGrille()->Derivees().DureePlace);
    auto Place = [&](TDateTime t) {
      std::ostringstream o;
      // Rounding to the nearest half place absorbs the floating point error of date arithmetic:
      // 2.4999 * 2 rounds to 5, then gives 2.5. The stream prints whole values without decimals,
      // hence "2-5" and "4-4.5" in the expected lists.
      o << std::round((t.Valeur - H(0).Valeur) / d * 2) / 2;
      return o.str();
    };
    std::vector<std::string> r;
    // The strings follow the order of ListerParEleve and are not sorted here, so a test expecting
    // several visits also checks that order.
    for (uint32_t n : T()->ListerParEleve(AEleve)) {
      const TypePassageInfirmerie& p = T()->Article(n);
      r.push_back(Place(p.HeureDepart) + "-" + Place(p.HeureRetour));
    }
    return r;
  }

  uint32_t Classe = 0, CoursA = 0, CoursB = 0;

 private:
  // Text and time are both filled from ATexte, so the two fields of a label cannot disagree.
  void Libelle(uint32_t ASlot, TypePositionPlage APosition, const UString& ATexte) {
    TypeLibelleHoraire r;
    B()->XiLibelleHoraire()->ValeursParDefaut(r);
    r.PlaceDansJour = ASlot;
    r.PositionPlage = APosition;
    r.StrHoraire = ATexte;
    r.Horaire = TXiLibelleHoraire::HoraireDeTexte(ATexte);
    B()->XiLibelleHoraire()->CreerArticle(r);
  }
  // A course of the class on Monday every week.
  uint32_t Cours(uint32_t ASlot, uint32_t ADuree) {
    // One set of weeks serves as the course's own domain, its potential domain and the domain of
    // its link to the class.
    TypeDomaine w;
    w.AjouterIntervalle(1, 40);
    // The subject is created at the first call and shared by the later ones; 0 means not created
    // yet.
    if (!FMatiere) {
      TypeMatiere m;
      B()->XiMatiere()->ValeursParDefaut(m);
      m.Code = u"SVT";
      m.Libelle = u"Sciences";
      FMatiere = E.Refs.Creer(B()->XiMatiere(), m);
    }
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    c.NumeroMatiere = FMatiere;
    c.Place = ASlot;
    c.Duree = ADuree;
    c.DomaineCours = w;
    c.DomainePotentiel = w;
    c.Etat = TypeEtatCours::Pose;
    const uint32_t n = E.Refs.Creer(B()->XiCours(), c);
    // The course reaches the pupils through this link: the course record itself does not name the
    // class. Subject and alternation are copied from the course so that both records agree.
    TypeRelationCoursRessource x;
    B()->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = n;
    x.GenreRessource = TypeGenreRessource::Classe;
    x.NumeroRessource = Classe;
    x.NumeroMatiere = c.NumeroMatiere;
    x.NumeroAlternance = c.NumeroAlternance;
    x.DomaineRelation = w;
    E.Refs.Creer(B()->XiRelationCoursRessource(), x);
    return n;
  }
  // Its initializer runs before the constructor's body, so the first call to Cours finds 0
  // although the field is declared last.
  uint32_t FMatiere = 0;
};

class InfirmerieTest : public ::testing::Test {
 protected:
  TInfirmerieEssai F;
};

TEST_F(InfirmerieTest, LaGrilleSuitLesCours) {
  // Checks the setup before the cases: if the pupil were not linked to CoursB at slot 3, the
  // expected ends at place 5 would fail for a reason unrelated to the entry.
  ASSERT_EQ(F.B()->RequetesCoursDEleve()->CoursDEleveAPlace(F.Eleves[0], int32_t(F.Pl(3))),
            F.CoursB);
  // Avant holds the visits present before the click, as departure and return in places; Clic is
  // the slot clicked; Apres is what Passages must then return.
  struct TCas {
    const char* Nom;
    std::vector<std::pair<double, double>> Avant;
    uint32_t Clic;
    std::vector<std::string> Apres;
  };
  // A new visit runs to the end of its course, so a click on 3 alone gives 3-5. Extending is
  // different: with 2-3 present, the same click adds just the clicked place and gives 2-4.
  // Neighbours count within one course: 1-2 lies in CoursA, so a click on 2 leaves it and creates
  // 2-5. On a place already covered, the click removes: at the first place of 2-5 the visit goes,
  // at 4 it is cut to 2-4. A departure at 2.5 is instead moved back to 2.
  const TCas KCas[] = {
      {"jusqu'à la fin du cours", {}, 0, {"0-2"}},
      {"du milieu du cours à sa fin", {}, 3, {"3-5"}},
      {"hors cours, une place", {}, 6, {"6-7"}},
      {"prolonge le précédent du même cours", {{2, 3}}, 3, {"2-4"}},
      {"fusionne les deux voisins", {{2, 3}, {4, 5}}, 3, {"2-5"}},
      {"avance le suivant", {{3, 5}}, 2, {"2-5"}},
      {"le voisin d'un autre cours reste seul", {{1, 2}}, 2, {"1-2", "2-5"}},
      {"le premier passage du cours prend la plage", {{4, 4.5}, {4.5, 5}}, 2, {"2-5"}},
      {"supprimé à sa première place", {{2, 5}}, 2, {}},
      {"coupé à une place suivante", {{2, 5}}, 4, {"2-4"}},
      {"départ ramené au début de la place", {{2.5, 3}}, 2, {"2-3"}},
  };
  for (const TCas& c : KCas) {
    const uint32_t e = F.Eleves[0];
    // All cases use the same pupil, so the visits left by the previous case must be deleted first.
    for (uint32_t n : F.T()->ListerParEleve(e)) F.T()->Supprimer(n);
    for (const auto& [d, r] : c.Avant) F.Passage(e, d, r);
    F.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{e}, F.Pl(c.Clic), 0);
    EXPECT_EQ(F.Passages(e), c.Apres) << c.Nom;
  }
}

// One selected pupil with a visit at the place makes the click a removal:
// the other gets nothing.
TEST_F(InfirmerieTest, LeRetraitLEmportePourUneSelection) {
  const uint32_t a = F.Eleves[0], b = F.Eleves[1];
  // Just the second pupil has a visit, so the choice between adding and removing cannot be made
  // from the first pupil of the selection.
  F.Passage(b, 2, 5);
  F.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{a, b}, F.Pl(2), F.Pl(2));
  EXPECT_TRUE(F.Passages(a).empty());
  EXPECT_TRUE(F.Passages(b).empty());
  // Nobody has a visit at the place any more, so the click now adds one for both, up to the end of
  // CoursB.
  F.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{a, b}, F.Pl(2), 0);
  EXPECT_EQ(F.Passages(a), std::vector<std::string>{"2-5"});
  EXPECT_EQ(F.Passages(b), std::vector<std::string>{"2-5"});
}

// A pupil that fails undoes the entry for the pupils before it.
TEST_F(InfirmerieTest, LaSaisieEstToutOuRien) {
  const uint32_t a = F.Eleves[0];
  // The valid pupil comes first on purpose: its visit 2-5 would remain if the failure on the
  // second number did not cancel what was already entered.
  EXPECT_THROW(F.S()->GererSaisiePourLesEleves(std::vector<uint32_t>{a, 99999}, F.Pl(2), 0),
               EExceptionArticleInexistant);
  EXPECT_TRUE(F.Passages(a).empty());
}

TEST_F(InfirmerieTest, UnPassageConfidentielNestJamaisPublie) {
  const uint32_t v = F.Passage(F.Eleves[0], 2, 3);
  // Published first, so that the next two calls can be told apart: setting confidentiality to
  // false leaves the publication as it is, setting it to true withdraws it.
  F.S()->ModifierPublicationWeb(v, true);
  F.S()->ModifierConfidentialiteInfirmerie(v, false);
  EXPECT_TRUE(F.T()->Article(v).PublicationWeb);
  F.S()->ModifierConfidentialiteInfirmerie(v, true);
  EXPECT_TRUE(F.T()->Article(v).Confidentiel);
  EXPECT_FALSE(F.T()->Article(v).PublicationWeb);
  // Publishing a confidential visit alone is refused with an exception, whereas the whole record
  // written below is accepted and its publication flag dropped.
  EXPECT_THROW(F.S()->ModifierPublicationWeb(v, true), EArgumentInvalide);
  EXPECT_FALSE(F.T()->Article(v).PublicationWeb);

  // A whole record asking for both is written unpublished.
  TypePassageInfirmerie r = F.T()->Article(v);
  r.PublicationWeb = true;
  F.S()->ModifierSurModele(v, r);
  EXPECT_FALSE(F.T()->Article(v).PublicationWeb);
  r.HeureDepart = F.H(4);
  uint32_t n = 0;
  F.S()->CreerSurModele(r, n);
  EXPECT_TRUE(F.T()->Article(n).Confidentiel);
  EXPECT_FALSE(F.T()->Article(n).PublicationWeb);
}

TEST_F(InfirmerieTest, SymptomesEtActesSansDoublon) {
  TBaseXiSco* b = F.B();
  const uint32_t v = F.Passage(F.Eleves[0], 2, 3);
  std::vector<uint32_t> s, a;
  // Three of each are made so that the third can serve as an item never linked to the visit.
  // Symptoms go through their table, acts through their service.
  for (const char16_t* l : {u"Fièvre", u"Toux", u"Vertige"}) {
    TypeSymptomeMedical x;
    b->XiSymptomeMedical()->ValeursParDefaut(x);
    x.Libelle = l;
    s.push_back(b->XiSymptomeMedical()->CreerArticle(x));
    uint32_t n = 0;
    F.E.Service<IServiceActeMedical>()->Creer(l, n);
    a.push_back(n);
  }
  // A number repeated within one call, or already linked by an earlier one, gives a single link.
  // After both additions the visit has s[0] and s[1].
  F.S()->AjouterSymptomesMedicaux(v, std::vector<uint32_t>{s[0], s[0], s[1]});
  F.S()->AjouterSymptomesMedicaux(v, std::vector<uint32_t>{s[1]});
  // s[1] is linked and gets removed; s[2] is not and is passed over without an error, which leaves
  // s[0].
  F.S()->SupprimerSymptomesMedicaux(v, std::vector<uint32_t>{s[1], s[2]});
  F.S()->AjouterActesMedicaux(v, std::vector<uint32_t>{a[0], a[1], a[0]});
  // Links exist for a[0] and a[1]; a[2] has none. Removing a[2] and a[0] leaves a[1]. The unlinked
  // number comes first, so it must not stop the removal of the next one.
  F.S()->SupprimerActesMedicaux(v, std::vector<uint32_t>{a[2], a[0]});
  auto Symptomes = b->XiRelationSymptomeMedicalPassageInfirmerie();
  auto Actes = b->XiRelationActeMedicalPassageInfirmerie();
  ASSERT_EQ(Symptomes->ListerParPassage(v).size(), 1u);
  // The size check above shows there is one link; this one shows it is the right one, 0 being the
  // answer for no link.
  EXPECT_NE(Symptomes->TrouverParPassageEtSymptome(v, s[0]), 0u);
  ASSERT_EQ(Actes->ListerParPassage(v).size(), 1u);
  EXPECT_NE(Actes->TrouverParPassageEtActe(v, a[1]), 0u);

  // A deleted act leaves the visit.
  F.E.Service<IServiceActeMedical>()->Supprimer(a[1]);
  EXPECT_TRUE(Actes->ListerParPassage(v).empty());
}

// A visit in a dossier goes with its element, its symptoms and acts: by
// itself, and by the purge, where only a visit departing before the same
// date a year ago goes.
TEST_F(InfirmerieTest, SuppressionAvecSesElementsDeDossier) {
  TBaseXiSco* b = F.B();
  // Files a visit in a new dossier and returns the number of the element. The element points to
  // the visit by kind and number together.
  auto Classer = [&](uint32_t v) {
    TypeDossier d;
    b->XiDossier()->ValeursParDefaut(d);
    d.DateDossier = 45000;
    const uint32_t LDossier = F.E.Refs.Creer(b->XiDossier(), d);
    TypeElementDossier x;
    x.NumeroDossier = LDossier;
    x.GenreElement = GE_PassageInfirmerie;
    x.NumeroElement = v;
    return F.E.Refs.Creer(b->XiElementDossier(), x);
  };
  TypeSymptomeMedical s;
  b->XiSymptomeMedical()->ValeursParDefaut(s);
  s.Libelle = u"Coupure";
  const uint32_t LSymptome = b->XiSymptomeMedical()->CreerArticle(s);

  const uint32_t v = F.Passage(F.Eleves[0], 2, 3);
  const uint32_t LElement = Classer(v);
  F.S()->AjouterSymptomesMedicaux(v, std::vector<uint32_t>{LSymptome});
  F.S()->Supprimer(v);
  EXPECT_FALSE(F.T()->ArticleExiste(v));
  EXPECT_FALSE(b->XiElementDossier()->ArticleExiste(LElement));
  // Searched by symptom because the visit no longer exists; an empty list shows that no link to it
  // was left behind.
  EXPECT_TRUE(
      b->XiRelationSymptomeMedicalPassageInfirmerie()->ListerParSymptome(LSymptome).empty());

  const double LAnPasse = DateUnAnAvantAujourdhui().Valeur;
  // Dates count in days, so the return at 0.01 comes about 14 minutes after the departure.
  auto Ancien = [&](double ADate) {
    TypePassageInfirmerie r;
    F.T()->ValeursParDefaut(r);
    r.NumeroEleve = F.Eleves[1];
    r.HeureDepart = ADate;
    r.HeureRetour = ADate + 0.01;
    return F.T()->CreerArticle(r);
  };
  // The two departures stand on either side of the limit's midnight: LAnPasse + 0.1 is 2:24 on
  // that date and is kept, LAnPasse - 1 + 0.9 is 21:36 the day before and is purged. They are
  // under five hours apart, so the test fixes the limit to the day.
  const uint32_t LGarde = Ancien(LAnPasse + 0.1);
  const uint32_t LPurge = Ancien(LAnPasse - 1 + 0.9);
  const uint32_t LElementPurge = Classer(LPurge);
  F.S()->SupprimerTousLesPassagesInfirmerieDePlusDUnAn();
  EXPECT_TRUE(F.T()->ArticleExiste(LGarde));
  EXPECT_FALSE(F.T()->ArticleExiste(LPurge));
  EXPECT_FALSE(b->XiElementDossier()->ArticleExiste(LElementPurge));
}

TEST_F(InfirmerieTest, IssuesPredefiniesEtRetraitDesPassages) {
  TXiIssueInterventionInfirmerie* t = F.B()->XiIssueInterventionInfirmerie();
  IPtr<IServiceIssueInterventionInfirmerie> s = F.E.Service<IServiceIssueInterventionInfirmerie>();
  TypeIssueInterventionInfirmerie i;
  t->ValeursParDefaut(i);
  // The predefined outcome is written through the table, because the service's CreerSurModele
  // would turn its origin into OCIII_Utilisateur, as shown further down.
  i.OrigineCreation = OCIII_Pre_Hospitalisation;
  i.Libelle = u"Hospitalisation";
  const uint32_t LPredefinie = t->CreerArticle(i);
  EXPECT_ANY_THROW(s->ModifierLibelle(LPredefinie, u"Autre"));
  EXPECT_ANY_THROW(s->Supprimer(LPredefinie));
  // The refusals must come before any write: the label is still the first one.
  EXPECT_EQ(t->Article(LPredefinie).Libelle, u"Hospitalisation");

  // A model's origin is ignored: the new outcome is a users' one.
  i.Libelle = u"Repos";
  // The model still carries the predefined origin from above. If it were kept, the deletion at the
  // end of the test would be refused.
  uint32_t LRepos = 0;
  s->CreerSurModele(i, LRepos);
  EXPECT_EQ(t->Article(LRepos).OrigineCreation, OCIII_Utilisateur);
  // Two visits of two pupils use the outcome, so the deletion has to reset each of them and not
  // just the first found.
  const uint32_t a = F.Passage(F.Eleves[0], 2, 3), b = F.Passage(F.Eleves[1], 2, 3);
  F.S()->ModifierIssueIntervention(a, LRepos);
  F.S()->ModifierIssueIntervention(b, LRepos);
  // An outcome in use can be deleted: the visits stay and their outcome number returns to 0.
  s->Supprimer(LRepos);
  EXPECT_FALSE(t->ArticleExiste(LRepos));
  EXPECT_EQ(F.T()->Article(a).NumeroIssueIntervention, 0u);
  EXPECT_EQ(F.T()->Article(b).NumeroIssueIntervention, 0u);
}

class DossierMedicalTest : public InfirmerieTest {
 protected:
  uint32_t Info(const char16_t* ALibelle) {
    TypeInfoMedicale i;
    F.B()->XiInfoMedicale()->ValeursParDefaut(i);
    i.TypeInfo = IFM_Allergie;
    i.Libelle = ALibelle;
    return F.B()->XiInfoMedicale()->CreerArticle(i);
  }
  // Gives 0 for a pupil without a medical record.
  uint32_t DossierDe(uint32_t AEleve) {
    return F.B()->XiEleve()->Article(AEleve).NumeroDossierMedical;
  }
  // The informations of the pupil's record, in the table's order.
  std::vector<uint32_t> InfosDe(uint32_t AEleve) {
    std::vector<uint32_t> r;
    TXiRelationDossierInfoMedical* t = F.B()->XiRelationDossierInfoMedical();
    for (uint32_t n : t->ListerParDossier(DossierDe(AEleve)))
      r.push_back(t->Article(n).NumeroInfoMedicale);
    // The numbers come out in ascending order, whatever the order of the links, so expected lists
    // must be written in ascending order too.
    std::sort(r.begin(), r.end());
    return r;
  }
  IPtr<IServiceRelationDossierInfoMedical> R() {
    return F.E.Service<IServiceRelationDossierInfoMedical>();
  }
};

TEST_F(DossierMedicalTest, SupprimeDeSesElevesEtDeSesInfos) {
  const uint32_t a = F.Eleves[0], b = F.Eleves[1];
  const uint32_t i = Info(u"Pollen");
  uint32_t d = 0, LLien = 0;
  F.E.Service<IServiceDossierMedical>()->Creer(u"Dr Canari", d);
  // Both pupils share one record, so its deletion has to detach more than one holder.
  F.E.Service<IServiceEleve>()->ModifierDossierMedical(a, d);
  F.E.Service<IServiceEleve>()->ModifierDossierMedical(b, d);
  R()->Creer(d, i, LLien);
  // The record takes its links with it and sets the pupils' numbers to 0. The information itself,
  // which other records may use, stays.
  F.E.Service<IServiceDossierMedical>()->Supprimer(d);
  EXPECT_FALSE(F.B()->XiDossierMedical()->ArticleExiste(d));
  EXPECT_EQ(DossierDe(a), 0u);
  EXPECT_EQ(DossierDe(b), 0u);
  EXPECT_FALSE(F.B()->XiRelationDossierInfoMedical()->ArticleExiste(LLien));
  EXPECT_TRUE(F.B()->XiInfoMedicale()->ArticleExiste(i));
}

TEST_F(DossierMedicalTest, LesInfosDeLElevePourUnEleveSansDossier) {
  const uint32_t e = F.Eleves[0];
  const uint32_t x = Info(u"Arachide"), y = Info(u"Lait"), z = Info(u"Oeuf");
  // The first list is added, the second removed. The pupil has no record yet, so the call creates
  // one, with an empty doctor's name, and attaches it before linking x and y.
  R()->ModifierInfosMedicalesDeLEleve(e, std::vector<uint32_t>{x, y}, {}, OOT_AnnulerSiErreur);
  ASSERT_NE(DossierDe(e), 0u);
  EXPECT_EQ(F.B()->XiDossierMedical()->Article(DossierDe(e)).NomMedecin, u"");
  EXPECT_EQ(InfosDe(e), (std::vector<uint32_t>{x, y}));
  // A removal of an item the record does not hold changes nothing.
  R()->ModifierInfosMedicalesDeLEleve(e, std::vector<uint32_t>{z}, std::vector<uint32_t>{x, x, z},
                                      OOT_AnnulerSiErreur);
  EXPECT_EQ(InfosDe(e), (std::vector<uint32_t>{y, z}));

  R()->ModifierConfidentialiteDesInfosMedicalesDeLEleve(e, true);
  for (uint32_t n : F.B()->XiRelationDossierInfoMedical()->ListerParDossier(DossierDe(e)))
    EXPECT_TRUE(F.B()->XiRelationDossierInfoMedical()->Article(n).Confidentiel);

  // Empty arrays still give the pupil a record; a failing item under
  // OOT_AnnulerSiErreur undoes the whole edit, the record included.
  const uint32_t f = F.Eleves[1], g = F.Eleves[2];
  // Unlike the edit of the informations, the change of confidentiality creates no record for a
  // pupil without one.
  R()->ModifierConfidentialiteDesInfosMedicalesDeLEleve(f, true);
  EXPECT_EQ(DossierDe(f), 0u);
  R()->ModifierInfosMedicalesDeLEleve(f, {}, {}, OOT_AnnulerSiErreur);
  EXPECT_NE(DossierDe(f), 0u);
  // The count is taken before the failing edit because a record created and then merely detached
  // from the pupil would not show in DossierDe.
  const int32_t LDossiers = F.B()->XiDossierMedical()->NbArticles();
  // The failure comes from the second x: the first one has just been linked, and a record does not
  // take the same information twice.
  EXPECT_ANY_THROW(
      R()->ModifierInfosMedicalesDeLEleve(g, std::vector<uint32_t>{x, x}, {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(DossierDe(g), 0u);
  EXPECT_EQ(F.B()->XiDossierMedical()->NbArticles(), LDossiers);
  // Under the other policies the failure is not reported.
  R()->ModifierInfosMedicalesDeLEleve(g, std::vector<uint32_t>{x, x}, {}, OOT_ContinuerSiErreur);
  EXPECT_EQ(InfosDe(g), std::vector<uint32_t>{x});

  // The policies apply to failing items. A record number that does not exist is an error of the
  // whole call and is thrown under all three.
  for (TypeOptionOperationTableau o :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
    EXPECT_THROW(R()->CreerTableau(0, std::vector<uint32_t>{x}, o), EExceptionArticleInexistant)
        << int(o);
}

}  // namespace test_infirmerie
}  // namespace tessaron
