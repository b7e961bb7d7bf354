// The run of ModifierRessources over a list of courses: the text books of
// a replaced only teacher, a resource already busy at the course's time,
// a run that raises after committing the courses before, a son's new
// resource passed to its father, the test course of the place check, the
// locks of the run and the room made for a new resource.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "school/courses/AuxServiceRessourceCoursDirect.h"
#include "school/courses/tests/BaseRessourcesCoursEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/ImplServiceSco_GestionGAEV.h"

namespace tessaron {
namespace aux_service_ressource_cours_test {
namespace {

using G = TypeGenreRessource;

class AuxRessourceCours : public ::testing::Test,
                          public ressources_cours_essai::TBaseRessourcesCoursEssai {
 protected:
  uint32_t RelationDe(uint32_t ACours, G AGenre, uint32_t ARessource) {
    return Base->XiRelationCoursRessource()->ChercherRelation(ACours, AGenre, ARessource);
  }
  static bool Seul(const TypeRefusMultiple& ARefus, TypeCodeRefus ACode, int32_t AIndice) {
    return ARefus.size() == 1 && ARefus[0].CodeRefus == ACode &&
           ARefus[0].IndicesRefuses == std::vector<int32_t>{AIndice};
  }
};

TEST_F(AuxRessourceCours, SeulProfRemplaceDetacheLesCahiersDeTexte) {
  const uint32_t c = Creer(Modele());
  const uint32_t p = Prof(), q = Prof();
  Relation(c, G::Professeur, p);
  EXPECT_TRUE(Modifier({c}, G::Professeur, {p}, {q}).empty());
  EXPECT_TRUE(NoteCommencantPar("CahierDeTexte.Detacher " + std::to_string(c)));
  EXPECT_EQ(RelationDe(c, G::Professeur, p), 0u);
  EXPECT_NE(RelationDe(c, G::Professeur, q), 0u);
  // Two teachers: the entries stay with the course.
  Journal.Appels.clear();
  const uint32_t d = Creer(Modele());
  Relation(d, G::Professeur, p);
  Relation(d, G::Professeur, q);
  EXPECT_TRUE(Modifier({d}, G::Professeur, {p}, {Prof()}).empty());
  EXPECT_FALSE(NoteCommencantPar("CahierDeTexte.Detacher"));
}

TEST_F(AuxRessourceCours, SalleDUneOccurrenceDejaPriseALaMemeHeure) {
  const uint32_t a = CoursPlace(3), b = CoursPlace(4), LAilleurs = CoursPlace(20);
  const uint32_t s = SalleDe(1);
  Relation(b, G::Salle, s);
  for (uint32_t c : {a, b, LAilleurs}) Relation(c, G::Professeur, Prof());
  const std::vector<std::string> LAvant = Relations(a);
  EXPECT_TRUE(
      Seul(Modifier({LAilleurs, a}, G::Salle, {}, {s}), CODE_REFUS_SUPERPOSITION_MEME_COURS, 1));
  EXPECT_EQ(Relations(a), LAvant);
  // The course elsewhere in the grid got it.
  EXPECT_NE(RelationDe(LAilleurs, G::Salle, s), 0u);
  // A room of several occurrences takes both.
  const uint32_t LGrande = SalleDe(2);
  Relation(b, G::Salle, LGrande);
  EXPECT_TRUE(Modifier({a}, G::Salle, {}, {LGrande}).empty());
  // Already in the course on every week: nothing left to add.
  EXPECT_TRUE(Seul(Modifier({b}, G::Salle, {}, {s}), CODE_REFUS_SUPERPOSITION_MEME_COURS, 0));
}

// A teacher of several occurrences joins courses at the same time; one of a
// single occurrence joins the first only.
TEST_F(AuxRessourceCours, ProfDePlusieursOccurrencesDansDesCoursSimultanes) {
  const uint32_t a = CoursPlace(3), b = CoursPlace(3);
  for (uint32_t c : {a, b}) Relation(c, G::Salle, SalleDe(1));
  const uint32_t LMultiple = Prof(2);
  EXPECT_TRUE(Modifier({a, b}, G::Professeur, {}, {LMultiple}).empty());
  for (uint32_t c : {a, b}) EXPECT_NE(RelationDe(c, G::Professeur, LMultiple), 0u) << c;
  const uint32_t LSeul = Prof();
  EXPECT_TRUE(
      Seul(Modifier({a, b}, G::Professeur, {}, {LSeul}), CODE_REFUS_SUPERPOSITION_MEME_COURS, 1));
  EXPECT_NE(RelationDe(a, G::Professeur, LSeul), 0u);
  EXPECT_EQ(RelationDe(b, G::Professeur, LSeul), 0u);
}

TEST_F(AuxRessourceCours, CoursNonNormalLeveApresLesCoursValides) {
  const uint32_t a = Creer(Modele());
  const uint32_t LSubstitut = Creer(Modele(TypeStatutCours::EnseignementRemplacement));
  const uint32_t d = Creer(Modele());
  const uint32_t p = Prof();
  try {
    Modifier({a, LSubstitut, d}, G::Professeur, {}, {p});
    ADD_FAILURE() << "pas d'exception";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Modif ressource de substitut ou historique via service normal");
  }
  // The first course is committed; the run stopped before the third.
  EXPECT_NE(RelationDe(a, G::Professeur, p), 0u);
  EXPECT_TRUE(Relations(LSubstitut).empty());
  EXPECT_TRUE(Relations(d).empty());
  EXPECT_FALSE(Base->TransactionEnCours());
  // The locks of the run were released on the way out.
  EXPECT_EQ(Journal.Appels.back(), "Substitut.Deverrouiller");
  EXPECT_TRUE(Note("Cours.ReprendreCompactage"));
}

TEST_F(AuxRessourceCours, VerrousTenusPourToutLeRun) {
  const uint32_t a = Creer(Modele()), b = Creer(Modele());
  const uint32_t p = Prof();
  Journal.Appels.clear();
  EXPECT_TRUE(Modifier({a, b}, G::Professeur, {}, {p}).empty());
  ASSERT_GE(Journal.Appels.size(), 4u);
  EXPECT_EQ(Journal.Appels[0], "Substitut.Verrouiller");
  EXPECT_EQ(Journal.Appels[1], "Cours.SuspendreCompactage");
  EXPECT_EQ(Journal.Appels[Journal.Appels.size() - 2], "Cours.ReprendreCompactage");
  EXPECT_EQ(Journal.Appels.back(), "Substitut.Deverrouiller");
  EXPECT_EQ(std::count(Journal.Appels.begin(), Journal.Appels.end(), "Substitut.Verrouiller"), 1);
}

TEST(AuxRessourceCoursPere, PartieDUnFilsPasseAuPere) {
  struct TCas {
    const char* Nom;
    TypeOptionsModifRessource Options;
    bool ClasseAuPere;
  };
  for (const TCas& x :
       {TCas{"la partie", {}, false}, TCas{"sa classe", {cPartieFilsAjouteClassePere}, true}}) {
    SCOPED_TRACE(x.Nom);
    ressources_cours_essai::TBaseRessourcesCoursEssai b;
    const uint32_t k = b.Classe();
    const uint32_t LPartie = b.Partie(k);
    const uint32_t LPere = b.Pere();
    const uint32_t f = b.Fils(LPere);
    b.Relation(f, G::Professeur, b.Prof());
    EXPECT_TRUE(
        b.Modifier({f}, G::PartieDivision, {}, {LPartie}, SemainesDe(1, 52), x.Options).empty());
    TXiRelationCoursRessource* t = b.Base->XiRelationCoursRessource();
    EXPECT_NE(t->ChercherRelation(f, G::PartieDivision, LPartie), 0u);
    EXPECT_EQ(t->ChercherRelation(LPere, G::PartieDivision, LPartie) != 0, !x.ClasseAuPere);
    EXPECT_EQ(t->ChercherRelation(LPere, G::Classe, k) != 0, x.ClasseAuPere);
  }
}

TEST_F(AuxRessourceCours, EssaiDePlaceSansTrace) {
  const uint32_t a = CoursPlace(3);
  Relation(a, G::Professeur, Prof());
  const size_t LCours = Base->XiCours()->GetNumerosArticles().size();
  const uint32_t LIdentifiant = Base->XiCours()->DernierIdentifiantCours();
  const uint32_t s = SalleDe(1);
  EXPECT_TRUE(Modifier({a}, G::Salle, {}, {s}).empty());
  EXPECT_NE(RelationDe(a, G::Salle, s), 0u);
  EXPECT_EQ(Base->XiCours()->GetNumerosArticles().size(), LCours);
  EXPECT_EQ(Base->XiRelationCoursRessource()->ListerRelationsParRessource(s, G::Salle).size(), 1u);
  (void)LIdentifiant;
}

TEST_F(AuxRessourceCours, PlaceFaitePourLaNouvelleRessource) {
  const uint32_t a = CoursPlace(5);
  Relation(a, G::Professeur, Prof());
  const uint32_t s = SalleDe(1);
  EXPECT_TRUE(Modifier({a}, G::Salle, {}, {s}).empty());
  EXPECT_TRUE(NoteCommencantPar("Substitut.FairePlace " + std::to_string(s)));
  // Refused: the course is rolled back, unless substitutes are kept.
  SubstitutFacade->RefuserFairePlace = true;
  const uint32_t t = SalleDe(1);
  EXPECT_TRUE(Seul(Modifier({a}, G::Salle, {}, {t}), CODE_REFUS_FAIRE_PLACE_SUBSTITUT, 0));
  EXPECT_EQ(RelationDe(a, G::Salle, t), 0u);
  EXPECT_TRUE(
      Modifier({a}, G::Salle, {}, {t}, SemainesDe(1, 52), {cSansSupprimerSubstitut}).empty());
  EXPECT_NE(RelationDe(a, G::Salle, t), 0u);
  // A course not placed makes no room.
  Journal.Appels.clear();
  const uint32_t LNonPlace = Creer(Modele());
  Relation(LNonPlace, G::Professeur, Prof());
  EXPECT_TRUE(Modifier({LNonPlace}, G::Salle, {}, {SalleDe(1)}).empty());
  EXPECT_FALSE(NoteCommencantPar("Substitut.FairePlace"));
}

// A placed course first cancelled on the weeks its new teacher is absent.
TEST_F(AuxRessourceCours, AbsencesDeLaNouvelleRessourceAnnulees) {
  const uint32_t a = CoursPlace(5);
  Relation(a, G::Salle, SalleDe(1));
  const uint32_t p = Prof();
  TypeAbsenceRessource x;
  x.GenreRessource = G::Professeur;
  x.NumeroRessource = p;
  x.PlaceDebut = uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(0, 3));
  x.PlaceFin = uint32_t(Base->RequetesPlaces()->PlaceAbsolueDeSemaine(20, 3));
  Refs.Creer(Base->XiAbsenceRessource(), x);
  EXPECT_TRUE(Modifier({a}, G::Professeur, {}, {p}).empty());
  ASSERT_TRUE(NoteCommencantPar("Substitut.AnnulerCours " + std::to_string(a) + " "));
  const auto LAnnulation =
      std::find_if(Journal.Appels.begin(), Journal.Appels.end(),
                   [](const std::string& s) { return s.rfind("Substitut.AnnulerCours ", 0) == 0; });
  const auto LPlace =
      std::find_if(Journal.Appels.begin(), Journal.Appels.end(),
                   [](const std::string& s) { return s.rfind("Substitut.FairePlace ", 0) == 0; });
  EXPECT_LT(LAnnulation - Journal.Appels.begin(), LPlace - Journal.Appels.begin());
}

TEST_F(AuxRessourceCours, GroupeAvecSesComposantes) {
  const uint32_t k = Classe();
  const uint32_t g = Groupe({{G::Classe, k}});
  const uint32_t c = Creer(Modele());
  Relation(c, G::Professeur, Prof());
  EXPECT_TRUE(Modifier({c}, G::Groupe, {}, {g}).empty());
  EXPECT_NE(RelationDe(c, G::Groupe, g), 0u);
  EXPECT_NE(RelationDe(c, G::Classe, k), 0u);
  // A group without component is no resource for a course.
  const uint32_t LVide = Groupe({});
  EXPECT_TRUE(Seul(Modifier({c}, G::Groupe, {}, {LVide}), CODE_REFUS_GROUPE_INVALIDE, 0));
  // Taking the group away takes its component with it.
  EXPECT_TRUE(Modifier({c}, G::Groupe, {g}, {}).empty());
  EXPECT_EQ(RelationDe(c, G::Groupe, g), 0u);
  EXPECT_EQ(RelationDe(c, G::Classe, k), 0u);
}

// --- The variable-membership check of an addition, and a father's new
// resource given a son.

// The GAEV integrity check: what it was asked, and its answer.
class TIntegriteGAEVEssai : public TServiceCoursEssai, public TNonApplicable_IServiceIntegriteGAEV {
 public:
  TS_CLASSE(TIntegriteGAEVEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceIntegriteGAEV)
  using TServiceCoursEssai::TServiceCoursEssai;
  bool RessourceCompatibleGAEVDuCours(const TypeGenreRessource& AGenre, uint32_t ARessource,
                                      uint32_t ACours, uint32_t ARemplacee,
                                      const TypeDomaine& ADomaine) override {
    J->Noter("GAEV " + std::to_string(int(AGenre)) + ":" + std::to_string(ARessource) + " cours " +
             std::to_string(ACours) + " pour " + std::to_string(ARemplacee) + " " +
             VersUtf8(ADomaine.ToString()));
    return Accepter;
  }
  bool Accepter = true;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceIntegriteGAEV::IID, nullptr));
  }
};

// A class, part or group that the check refuses in place of another leaves
// the course as it was; the other kinds are not asked about.
TEST_F(AuxRessourceCours, RemplacantRefuseParLaVerificationGAEV) {
  IPtr<TIntegriteGAEVEssai> LGaev = Nouveau<TIntegriteGAEVEssai>(&Proxies, &*Base, &Journal);
  const uint32_t k = Classe(), LAutreClasse = Classe();
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Remplacee, Remplacante;
    bool Accepter;
    TypeCodeRefus Attendu;
    bool Demande;
  };
  const uint32_t LPartie = Partie(k), LAutrePartie = Partie(k);
  const uint32_t LGroupe = Groupe({{G::Classe, k}}),
                 LAutreGroupe = Groupe({{G::Classe, LAutreClasse}});
  const uint32_t p = Prof(), q = Prof();
  for (const TCas& x : {
           TCas{"classe refusee", G::Classe, k, LAutreClasse, false, CODE_REFUS_GAEV_INCOMPATIBLE,
                true},
           TCas{"partie refusee", G::PartieDivision, LPartie, LAutrePartie, false,
                CODE_REFUS_GAEV_INCOMPATIBLE, true},
           TCas{"groupe refuse", G::Groupe, LGroupe, LAutreGroupe, false,
                CODE_REFUS_GAEV_INCOMPATIBLE, true},
           TCas{"partie ajoutee, refusee", G::PartieDivision, 0, LAutrePartie, false,
                CODE_REFUS_GAEV_INCOMPATIBLE, true},
           TCas{"classe acceptee", G::Classe, k, LAutreClasse, true, CODE_REFUS_OK, true},
           TCas{"prof jamais demande", G::Professeur, p, q, false, CODE_REFUS_OK, false},
       }) {
    SCOPED_TRACE(x.Nom);
    const uint32_t c = Creer(Modele());
    if (x.Remplacee) Relation(c, x.Genre, x.Remplacee, SemainesDe(1, 52));
    LGaev->Accepter = x.Accepter;
    Journal.Appels.clear();
    const std::vector<std::string> LAvant = Relations(c);
    std::vector<uint32_t> LRemplacees;
    if (x.Remplacee) LRemplacees.push_back(x.Remplacee);
    const TypeRefusMultiple LRefus =
        Modifier({c}, x.Genre, LRemplacees, {x.Remplacante}, SemainesDe(1, 20));
    if (x.Attendu == CODE_REFUS_OK) {
      EXPECT_TRUE(LRefus.empty());
      EXPECT_NE(RelationDe(c, x.Genre, x.Remplacante), 0u);
    } else {
      EXPECT_TRUE(Seul(LRefus, x.Attendu, 0));
      EXPECT_EQ(Relations(c), LAvant);
    }
    // Asked about the course, the replacing and the replaced resource,
    // over the weeks of the addition: the weeks asked reach the whole
    // calendar period, and so the course's potential weeks.
    const std::string LQuestion = "GAEV " + std::to_string(int(x.Genre)) + ":" +
                                  std::to_string(x.Remplacante) + " cours " + std::to_string(c) +
                                  " pour " + std::to_string(x.Remplacee) + " " +
                                  VersUtf8(SemainesDe(1, 40).ToString());
    EXPECT_EQ(Note(LQuestion), x.Demande) << ::testing::PrintToString(Journal.Appels);
    EXPECT_EQ(NoteCommencantPar("GAEV "), x.Demande);
  }
}

// The GAEV check as the base serves it: in a course of GAEV parts of two
// classes, a non-GAEV part of a class whose GAEV part stays may neither
// join nor stand in for the other part; one of a third class may.
TEST_F(AuxRessourceCours, VerificationGAEVDuServiceDeLaBase) {
  Nouveau<TServiceGestionGAEV>(&Proxies, nullptr, &*Base);
  const uint32_t k = Classe(), k2 = Classe(), k3 = Classe();
  auto PartitionDe = [&](uint32_t AClasse, bool AGaev) {
    const uint32_t x = Partition(AGaev);
    TypePartition r = Base->XiPartition()->Article(x);
    r.NumeroClasse = AClasse;
    Base->XiPartition()->Modifier(x, r);
    return x;
  };
  const uint32_t a1 = Partie(k, PartitionDe(k, true));
  const uint32_t b1 = Partie(k, PartitionDe(k, false));
  const uint32_t c1 = Partie(k2, PartitionDe(k2, true));
  const uint32_t d1 = Partie(k3, PartitionDe(k3, false));
  struct TCas {
    const char* Nom;
    uint32_t Remplacee, Remplacante;
    TypeCodeRefus Attendu;
  };
  for (const TCas& x : {
           TCas{"non-GAEV part of the staying class added", 0, b1, CODE_REFUS_GAEV_INCOMPATIBLE},
           TCas{"non-GAEV part of the staying class in place", c1, b1,
                CODE_REFUS_GAEV_INCOMPATIBLE},
           TCas{"part of a third class in place", c1, d1, CODE_REFUS_OK},
       }) {
    SCOPED_TRACE(x.Nom);
    const uint32_t c = Creer(Modele());
    Relation(c, G::PartieDivision, a1, SemainesDe(1, 52));
    Relation(c, G::PartieDivision, c1, SemainesDe(1, 52));
    const std::vector<std::string> LAvant = Relations(c);
    std::vector<uint32_t> LRemplacees;
    if (x.Remplacee) LRemplacees.push_back(x.Remplacee);
    const TypeRefusMultiple LRefus = Modifier({c}, G::PartieDivision, LRemplacees, {x.Remplacante});
    if (x.Attendu == CODE_REFUS_OK) {
      EXPECT_TRUE(LRefus.empty()) << ::testing::PrintToString(LRefus.size());
      EXPECT_NE(RelationDe(c, G::PartieDivision, x.Remplacante), 0u);
    } else {
      EXPECT_TRUE(Seul(LRefus, x.Attendu, 0));
      EXPECT_EQ(Relations(c), LAvant);
    }
  }
}

// A resource that joins a father in place of none comes with a new son,
// the father's length, carrying it over the same weeks; a son that cannot
// be made refuses the father, unchanged. A replacement makes no son.
TEST_F(AuxRessourceCours, NouvelleRessourceDuPereDonneeAUnNouveauFils) {
  TypeCours LModele = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  LModele.Duree = 3;
  const uint32_t LPere = Creer(LModele);
  const uint32_t LAncien = Fils(LPere);
  const uint32_t p = Prof(), q = Prof();
  Relation(LPere, G::Professeur, p);
  Relation(LAncien, G::Professeur, p);
  const uint32_t s = SalleDe(1);
  EXPECT_TRUE(Modifier({LPere}, G::Salle, {}, {s}).empty());
  std::vector<uint32_t> LFils = Base->XiCours()->ListerCoursFils(LPere);
  LFils.erase(std::remove(LFils.begin(), LFils.end(), LPere), LFils.end());
  ASSERT_EQ(LFils.size(), 2u);
  const uint32_t LNouveau = LFils[0] == LAncien ? LFils[1] : LFils[0];
  EXPECT_TRUE(Note("Cours.CreerFils " + std::to_string(LPere) + " 0+3"));
  TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
  ASSERT_NE(RelationDe(LNouveau, G::Salle, s), 0u);
  EXPECT_EQ(t->Article(RelationDe(LNouveau, G::Salle, s)).DomaineRelation,
            t->Article(RelationDe(LPere, G::Salle, s)).DomaineRelation);
  EXPECT_EQ(RelationDe(LAncien, G::Salle, s), 0u);
  // No son to be had: the father refuses and stays as it was.
  FacadeRessources->RefuserFils = true;
  const std::vector<std::string> LAvant = Relations(LPere);
  EXPECT_TRUE(Seul(Modifier({LPere}, G::Salle, {}, {SalleDe(1)}), CODE_REFUS_ANORMAL, 0));
  EXPECT_EQ(Relations(LPere), LAvant);
  // A teacher replaced on the father: its sons follow, no son is made.
  FacadeRessources->RefuserFils = false;
  Journal.Appels.clear();
  EXPECT_TRUE(Modifier({LPere}, G::Professeur, {p}, {q}).empty());
  EXPECT_FALSE(NoteCommencantPar("Cours.CreerFils"));
  EXPECT_NE(RelationDe(LAncien, G::Professeur, q), 0u);
}

// The place check runs a test course at the course's place with the
// course's cancellations: weeks the course is cancelled for an overlap
// brought from the school-life product are not checked, the others are.
TEST_F(AuxRessourceCours, EssaiDePlaceAvecLesAnnulationsDuCours) {
  struct TCas {
    const char* Nom;
    bool Annulation;
    TypeCauseAnnulationCours Cause;
    TypeDomaine Annulees;
    TypeCodeRefus Attendu;
  };
  for (const TCas& x : {
           TCas{"sans annulation", false, cacManuelle, {}, CODE_REFUS_SUPERPOSITION},
           TCas{"annule sur les semaines du genant", true, cacMalveroSuperposition,
                SemainesDe(1, 40), CODE_REFUS_OK},
           TCas{"annule sur une partie seulement", true, cacMalveroSuperposition, SemainesDe(1, 20),
                CODE_REFUS_SUPERPOSITION},
       }) {
    SCOPED_TRACE(x.Nom);
    // A room of two occurrences, both taken at that time.
    const uint32_t p = SalleDe(2);
    const uint32_t a = CoursPlace(3), b = CoursPlace(3), c = CoursPlace(3);
    Relation(a, G::Professeur, Prof());
    Relation(b, G::Salle, p);
    Relation(c, G::Salle, p);
    if (x.Annulation) {
      TypeAnnulationCours n;
      Base->XiAnnulationCours()->ValeursParDefaut(n);
      n.NumeroCours = a;
      n.GenreCauseAnnulation = x.Cause;
      n.DomaineAnnulation = x.Annulees;
      Base->XiAnnulationCours()->CreerArticle(n);
    }
    const size_t LAnnulations = Base->XiAnnulationCours()->GetNumerosArticles().size();
    const TypeRefusMultiple LRefus = Modifier({a}, G::Salle, {}, {p});
    if (x.Attendu == CODE_REFUS_OK) {
      EXPECT_TRUE(LRefus.empty()) << (LRefus.empty() ? 0 : int(LRefus[0].CodeRefus));
      EXPECT_NE(RelationDe(a, G::Salle, p), 0u);
    } else {
      EXPECT_TRUE(Seul(LRefus, x.Attendu, 0)) << (LRefus.empty() ? 0 : int(LRefus[0].CodeRefus));
      EXPECT_EQ(RelationDe(a, G::Salle, p), 0u);
    }
    // The test course and its cancellations left nothing behind.
    EXPECT_EQ(Base->XiAnnulationCours()->GetNumerosArticles().size(), LAnnulations);
  }
}

TEST_F(AuxRessourceCours, SemainesCloturees) {
  // Two periods, the first closed.
  Base->XiPeriodeCalendrier()->Supprimer(PeriodeAnnee);
  Periode(1, 10);
  Periode(11, 52);
  Base->RequetesDomaines()->SetDomaineClotures(0, SemainesDe(1, 10));
  const uint32_t c = Creer(Modele());
  const uint32_t p = Prof();
  const uint32_t r = Relation(c, G::Professeur, p);
  // Closed weeks are left out of the change, and refused to a relation.
  const uint32_t q = Prof();
  EXPECT_TRUE(Modifier({c}, G::Professeur, {}, {q}).empty());
  EXPECT_TRUE(Base->XiRelationCoursRessource()
                  ->Article(RelationDe(c, G::Professeur, q))
                  .DomaineRelation.EstDisjoint(SemainesDe(1, 10)));
  EXPECT_EQ(Ressources->SetDomaineRelationCoursRessource(DateVide(), r, SemainesDe(11, 40),
                                                         G::Professeur, {}, {}),
            TypeRefus{CODE_REFUS_COURS_CLOTURE});
}

}  // namespace
}  // namespace aux_service_ressource_cours_test
}  // namespace tessaron

namespace tessaron {
namespace aux_service_ressource_cours_test {
namespace {

// A base without any calendar period keeps the operation's weeks as given,
// rather than refusing every course.
TEST_F(AuxRessourceCours, BaseSansPeriode) {
  Base->XiPeriodeCalendrier()->Supprimer(PeriodeAnnee);
  const uint32_t c = Creer(Modele());
  const uint32_t p = Prof();
  EXPECT_TRUE(Modifier({c}, G::Professeur, {}, {p}, SemainesDe(1, 20)).empty());
  EXPECT_EQ(
      Base->XiRelationCoursRessource()->Article(RelationDe(c, G::Professeur, p)).DomaineRelation,
      SemainesDe(1, 20));
}

// --- What follows a replacement: the replaced teacher's precision
// entries, the sons of a father, the national group name, the public
// holidays.

TEST_F(AuxRessourceCours, SaisiesDuProfRemplaceRenduesAuRemplacant) {
  const uint32_t c = Creer(Modele());
  const uint32_t p = Prof(), q = Prof();
  const uint32_t r = Relation(c, G::Professeur, p);
  TypeSaisiePrecision x;
  Base->XiSaisiePrecision()->ValeursParDefaut(x);
  x.NumeroRelationCoursRessource = r;
  x.NomGroupePrecise = u"G1";
  Refs.Creer(Base->XiSaisiePrecision(), x);
  EXPECT_TRUE(Modifier({c}, G::Professeur, {p}, {q}).empty());
  const std::vector<uint32_t> LSaisies =
      Base->XiSaisiePrecision()->ListerParRelationCoursRessource(RelationDe(c, G::Professeur, q));
  ASSERT_EQ(LSaisies.size(), 1u);
  EXPECT_EQ(Base->XiSaisiePrecision()->Article(LSaisies[0]).NomGroupePrecise, u"G1");
  EXPECT_EQ(Base->XiSaisiePrecision()->NbArticles(), 1);
  // Without replacement the entries go with the relation.
  const uint32_t LAutre = Prof();
  Relation(c, G::Professeur, LAutre);
  EXPECT_TRUE(Modifier({c}, G::Professeur, {q}, {}).empty());
  EXPECT_EQ(Base->XiSaisiePrecision()->NbArticles(), 0);
}

// A course's single teacher takes the group name of its national service.
TEST_F(AuxRessourceCours, SeulProfPrendLeNomDuGroupeNational) {
  const uint32_t c = Creer(Modele());
  TypeGroupeGEP g;
  Base->XiGroupeGEP()->ValeursParDefaut(g);
  g.Nom = u"LATIN";
  TypeServiceGEP sg;
  Base->XiServiceGEP()->ValeursParDefaut(sg);
  sg.GenreGroupe = EstUnGroupeGEP;
  sg.NumeroGroupe = Refs.Creer(Base->XiGroupeGEP(), g);
  TypeRelationCoursServiceGEP r;
  Base->XiRelationCoursServiceGEP()->ValeursParDefaut(r);
  r.NumeroCoursKiv = c;
  r.NumeroServiceGEP = Refs.Creer(Base->XiServiceGEP(), sg);
  Refs.Creer(Base->XiRelationCoursServiceGEP(), r);
  const uint32_t p = Prof(), q = Prof();
  EXPECT_TRUE(Modifier({c}, G::Professeur, {}, {p}).empty());
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(RelationDe(c, G::Professeur, p)).NomGroupe,
            u"LATIN");
  // A second teacher: the course is no longer one teacher's group.
  EXPECT_TRUE(Modifier({c}, G::Professeur, {}, {q}).empty());
  EXPECT_TRUE(
      Base->XiRelationCoursRessource()->Article(RelationDe(c, G::Professeur, q)).NomGroupe.empty());
}

// A father's teacher replaced: each son that had him gets the replacing
// teacher, the son that had another keeps his; a son's refusal refuses
// the father, unchanged.
TEST_F(AuxRessourceCours, PereRemplaceSonProfDansSesFils) {
  const uint32_t LPere = Pere();
  const uint32_t a = Fils(LPere), b = Fils(LPere);
  const uint32_t p = Prof(), q = Prof(), LAutre = Prof();
  Relation(LPere, G::Professeur, p);
  Relation(LPere, G::Professeur, LAutre);
  Relation(a, G::Professeur, p);
  Relation(b, G::Professeur, LAutre);
  EXPECT_TRUE(Modifier({LPere}, G::Professeur, {p}, {q}).empty());
  for (uint32_t c : {LPere, a}) {
    EXPECT_EQ(RelationDe(c, G::Professeur, p), 0u) << c;
    EXPECT_NE(RelationDe(c, G::Professeur, q), 0u) << c;
  }
  EXPECT_EQ(RelationDe(b, G::Professeur, q), 0u);
  EXPECT_NE(RelationDe(b, G::Professeur, LAutre), 0u);
  // The son already holds the replacing teacher: it refuses, and so does
  // the father, unchanged.
  const uint32_t LOccupe = Prof();
  Relation(a, G::Professeur, LOccupe);
  const std::vector<std::string> LAvantPere = Relations(LPere), LAvantFils = Relations(a);
  EXPECT_TRUE(
      Seul(Modifier({LPere}, G::Professeur, {q}, {LOccupe}), CODE_REFUS_CORRECTION_FILS, 0));
  EXPECT_EQ(Relations(LPere), LAvantPere);
  EXPECT_EQ(Relations(a), LAvantFils);
}

// Under cAutoriserAjoutFeriePur, weeks that hold no week of the course's
// frequency (public holidays only) need no place: the son's resource
// stretches its father's relation over them.
TEST_F(AuxRessourceCours, FeriePurEtendLeLienDuPere) {
  // Weeks 41 to 52 are holidays: no week of the frequency.
  Base->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), SemainesDe(1, 40));
  TypeCours LModelePere =
      Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere, 1, 42);
  LModelePere.Periode = TypeGenrePeriode::SemaineAB;
  const uint32_t LPere = Creer(LModelePere);
  TypeCours LModeleFils =
      Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, 1, 42);
  LModeleFils.Periode = TypeGenrePeriode::SemaineAB;
  LModeleFils.NumeroCoursPere = LPere;
  const uint32_t f = Creer(LModeleFils);
  Relation(f, G::Professeur, Prof(), SemainesDe(1, 42));
  const uint32_t s = SalleDe(1);
  Relation(LPere, G::Salle, s, SemainesDe(1, 40));
  // The son's relation stands on the whole period (weeks 1 to 52): weeks
  // 41 to 52 are missing at the father, refused without the option.
  EXPECT_TRUE(Seul(Modifier({f}, G::Salle, {}, {s}, SemainesDe(1, 52)),
                   CODE_REFUS_SUPERPOSITION_MEME_COURS, 0));
  const TypeRefusMultiple LRefus =
      Modifier({f}, G::Salle, {}, {s}, SemainesDe(1, 52), {cAutoriserAjoutFeriePur});
  EXPECT_TRUE(LRefus.empty()) << (LRefus.empty() ? 0 : int(LRefus[0].CodeRefus));
  EXPECT_EQ(
      Base->XiRelationCoursRessource()->Article(RelationDe(LPere, G::Salle, s)).DomaineRelation,
      SemainesDe(1, 52));
}

// --- A resource detached from every course before its deletion.

TEST_F(AuxRessourceCours, RessourceDetacheeDeTousSesCours) {
  const uint32_t s = SalleDe(1);
  const uint32_t a = Creer(Modele()), b = Creer(Modele()), LASupprimer = Creer(Modele());
  for (uint32_t c : {a, b, LASupprimer}) {
    Relation(c, G::Professeur, Prof());
    Relation(c, G::Salle, s);
  }
  // A relation over some weeks only stays after the run: set to no week.
  Relation(b, G::Salle, s, SemainesDe(45, 50));
  const uint32_t LSupprimer[1] = {LASupprimer};
  DetacherRessourceDesCours(&*Base, G::Salle, s, cForcerNon, {}, LSupprimer, {}, {});
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(LASupprimer));
  EXPECT_TRUE(Base->XiRelationCoursRessource()->ListerRelationsParRessource(s, G::Salle).empty());
  EXPECT_EQ(Relations(a).size(), 1u);
  EXPECT_TRUE(Note("Cours.Supprimer " + std::to_string(LASupprimer)));
  EXPECT_TRUE(NoteCommencantPar("Cours.ModifierRessources "));
}

// A class before its deletion: out of its historical courses and its
// groups, taken from its substitutes (one refusing it loses its weeks),
// then from its courses.
TEST_F(AuxRessourceCours, ClasseDetacheeDeSesGroupesEtSubstituts) {
  const uint32_t k = Classe();
  const uint32_t g = Groupe({{G::Classe, k}, {G::Classe, Classe()}});
  const uint32_t a = Creer(Modele());
  Relation(a, G::Professeur, Prof());
  Relation(a, G::Classe, k);
  const uint32_t h = Creer(Modele(TypeStatutCours::EnseignementHistorique));
  const uint32_t s = Creer(Modele(TypeStatutCours::EnseignementRemplacement));
  Relation(s, G::Professeur, Prof());
  Relation(s, G::Classe, k);
  const uint32_t LHistoriques[1] = {h};
  DetacherRessourceDesCours(&*Base, G::Classe, k, cForcerNon, {}, {}, LHistoriques, {});
  EXPECT_TRUE(Note("CoursHistorique.Supprimer " + std::to_string(h)));
  EXPECT_TRUE(
      Note("GestionGroupe.SupprimerComposante " + std::to_string(g) + " " + std::to_string(k)));
  EXPECT_TRUE(
      Base->XiRelationGroupeComposante()->ListerRelationsDeComposante(k, G::Classe).empty());
  EXPECT_TRUE(Note("Substitut.ModifierRessource " + std::to_string(s) + " " + std::to_string(k)));
  EXPECT_TRUE(Base->XiRelationCoursRessource()->ListerRelationsParRessource(k, G::Classe).empty());
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(s));
  // Refused by a substitute: it goes; refused by a group: the class stays.
  const uint32_t k2 = Classe();
  const uint32_t s2 = Creer(Modele(TypeStatutCours::EnseignementRemplacement));
  Relation(s2, G::Classe, k2);
  SubstitutFacade->RefuserRessource = true;
  DetacherRessourceDesCours(&*Base, G::Classe, k2, cForcerNon, {}, {}, {}, {});
  EXPECT_TRUE(Note("Substitut.EnleverDomaine " + std::to_string(s2)));
  const uint32_t k3 = Classe();
  Groupe({{G::Classe, k3}});
  GestionGroupe->Refuser = true;
  EXPECT_THROW(DetacherRessourceDesCours(&*Base, G::Classe, k3, cForcerNon, {}, {}, {}, {}),
               EResultat);
}

TEST_F(AuxRessourceCours, RessourceNonDetachableLeve) {
  const uint32_t s = SalleDe(1);
  const uint32_t a = Creer(Modele());
  // The room is the course's only resource: it may not go.
  Relation(a, G::Salle, s);
  EXPECT_THROW(DetacherRessourceDesCours(&*Base, G::Salle, s, cForcerNon, {}, {}, {}, {}),
               EResultat);
}

}  // namespace
}  // namespace aux_service_ressource_cours_test
}  // namespace tessaron
