// Creating and placing substitutes and making room for them: the refusals
// (nothing written), the roles of a created substitute, the courses in the
// way cancelled or shortened and the cancellations withdrawn again, the
// place of a local substitute tried without trace, the failed creation
// rolled back, and the rights precisions a modifying user may pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

namespace tessaron {

using essai::Refus;
namespace essai_substitut_pose {
namespace {

TypeModeleRCRTmp Rcr(uint32_t ARessource, const TypeDomaine& ADomaine) {
  TypeModeleRCRTmp r;
  r.NumeroRessource = ARessource;
  r.DomaineRelation = ADomaine;
  return r;
}

class SubstitutPose : public ::testing::Test, public TBasePoseSubstitutEssai {
 protected:
  TypeModeleSubstitutTmp Modele(
      const TypeDomaine& ADomaine, uint32_t ADuree = 2,
      TypeStatutCours AStatut = TypeStatutCours::EnseignementRemplacement) {
    TypeModeleSubstitutTmp m;
    const TypeCours v = Base.CoursValide();
    m.StatutCours = AStatut;
    m.Duree = ADuree;
    m.Domaine = ADomaine;
    m.NumeroMatiere = v.NumeroMatiere;
    m.NumeroPonderation = v.NumeroPonderation;
    m.NumeroSite = v.NumeroSite;
    return m;
  }
  TypeRecModelesRCRTmp Classes(uint32_t AClasse, const TypeDomaine& ADomaine) {
    TypeRecModelesRCRTmp r;
    r.ModelesClasse.push_back(Rcr(AClasse, ADomaine));
    return r;
  }
  uint32_t Poser(const TypeModeleSubstitutTmp& m, const TypeRecModelesRCRTmp& r, uint32_t& ARef,
                 uint32_t APlace, const TypeDomaine& ARemplace,
                 TypeForcageSubstitut AForcer = cForcerSemainesSaufVerrouillees,
                 const TypeRecModelePrecisionsDroitsTmp& APrecisions = {}) {
    return Pose->PoserModeleSubstitutTmp(m, r, APrecisions, ARef, APlace, ARemplace, false, AForcer,
                                         TypeDomaine());
  }
  uint32_t Local(uint32_t AClasse, const TypeDomaine& ADomaine, uint32_t ADuree = 2) {
    const uint32_t l = Facade->CreerSubstitutTmp(0, TypeDomaine(), ADomaine, ADuree);
    Relier(l, TypeGenreRessource::Classe, AClasse, ADomaine);
    return l;
  }
  std::vector<uint32_t> Ressources(uint32_t c, TypeGenreRessource g) {
    std::vector<uint32_t> r;
    TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCoursDeGenre(c, g))
      r.push_back(t->Article(n).NumeroRessource);
    return r;
  }
  int32_t Verrou() const { return MajAnnulations->Compteur(); }
};

// --- Refusals: their exact texts, before anything is written.

TEST_F(SubstitutPose, RefusAvantEcriture) {
  const uint32_t LClasse = Classe();
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 10, LClasse);
  const uint32_t s = Substitut(3, 4, n);
  const uint32_t t = Local(LClasse, SemainesDe(5, 6));
  const uint32_t PPS = PlacesParSemaine();
  const uint32_t PPJ = PlacesParJour();
  const TypeDomaine W = SemainesDe(5, 6);
  uint32_t r0 = 0;
  uint32_t rn = n;
  struct TCas {
    const char* Cas;
    std::function<void()> Appel;
    std::string Message;
  };
  const TCas KCas[] = {
      {"annulé plus large d'une semaine que le cours",
       [&] {
         Pose->CreerSubstitutPlace(n, SemainesDe(1, 11), W, 3, 1, cForcerNon, {},
                                   cRolePourSubstitut, false);
       },
       "Erreur Substituts : substitué sur domaine dépassant le domaine normal"},
      {"durée nulle",
       [&] { Pose->CreerSubstitutPlace(n, W, W, 3, 0, cForcerNon, {}, cRolePourSubstitut, false); },
       "Erreur Substituts : Création de substitut impossible"},
      {"place hors semaine",
       [&] {
         Pose->CreerSubstitutPlace(n, W, W, PPS, 1, cForcerNon, {}, cRolePourSubstitut, false);
       },
       "Erreur Substituts : Création de substitut impossible"},
      {"semaines substituées vides",
       [&] {
         Pose->CreerSubstitutPlace(n, W, TypeDomaine(), 3, 1, cForcerNon, {}, cRolePourSubstitut,
                                   false);
       },
       "Erreur Substituts : Création de substitut impossible"},
      {"historiser un substitut",
       [&] {
         Pose->CreerSubstitutPlace(s, SemainesDe(3, 3), SemainesDe(3, 3), 3, 1, cForcerNon, {},
                                   cRolePourHistorique, false);
       },
       "Erreur Substituts : on ne peut historiser que les cours normaux"},
      {"réannulation sans historique",
       [&] { Pose->CreerSubstitutPlace(n, W, W, 3, 1, cForcerNon, W, cRolePourSubstitut, false); },
       "Réannulation immédiate : réservée aux créations de cours historiques"},
      {"deux places après la fin du jour",
       [&] { Pose->FairePlaceSubstitut(t, W, PPJ - 1, 3, cForcerNon, 0, {}, false, false); },
       "Le cours dépasse de la grille"},
      {"historique demandé pour un substitut",
       [&] { Pose->FairePlaceSubstitut(t, W, 3, 1, cForcerNon, 0, {}, false, true); },
       "FairePlace pour créer historique : arguments interdits"},
      {"modèle d'un cours normal",
       [&] {
         Poser(Modele(W, 2, TypeStatutCours::EnseignementNormal), Classes(LClasse, W), r0, 3, {});
       },
       "Seul un substitut ou historique tmp peut être placé ainsi"},
      {"réannulation d'un substitut",
       [&] {
         Pose->PoserModeleSubstitutTmp(Modele(W), Classes(LClasse, W), {}, r0, 3, {}, false,
                                       cForcerNon, W);
       },
       "Réannulation immédiate : réservée aux cours historiques"},
      {"remplacement vide d'un cours",
       [&] { Poser(Modele(W), Classes(LClasse, W), rn, 3, TypeDomaine()); },
       "Un substitut non exceptionnel doit avoir un domaine de remplacement non vide"},
      {"place hors grille", [&] { Poser(Modele(W), Classes(LClasse, W), r0, PPS, {}); },
       "Placement substitut sur place invalide"},
      {"semaine sans ressource",
       [&] { Poser(Modele(W), Classes(LClasse, SemainesDe(5, 5)), r0, 3, {}); },
       "Le cours a des semaines sans ressource"},
      {"hors du domaine du cours normal",
       [&] {
         Poser(Modele(SemainesDe(12, 12)), Classes(LClasse, SemainesDe(12, 12)), rn, 3,
               SemainesDe(12, 12));
       },
       "On ne peut substituer un cours normal en dehors de son domaine cours"},
      {"semaine verrouillée",
       [&] {
         Verrouiller(W);
         Poser(Modele(W), Classes(LClasse, W), r0, 3, {});
       },
       "Un substitut ne peut être placé sur une semaine verrouillée"},
      {"remplacement verrouillé",
       [&] {
         Verrouiller(W);
         Poser(Modele(SemainesDe(7, 7), 2, TypeStatutCours::EnseignementHistorique),
               Classes(LClasse, SemainesDe(7, 7)), rn, 3, W);
       },
       "Le domaine de remplacement est verrouillé, il faut forcer"},
      {"essai sur un cours normal", [&] { Facade->SubstitutTmpEstPlacable(n, 3, 0, {}); },
       "SubstitutTmpEstPlacable appelé sur autre que substitut tmp"},
  };
  const int32_t LCours = NbCours();
  for (const TCas& c : KCas) {
    EXPECT_EQ(Refus(c.Appel), c.Message) << c.Cas;
    Verrouiller(TypeDomaine());
    EXPECT_EQ(NbCours(), LCours) << c.Cas;
    EXPECT_EQ(NbAnnulations(), 0) << c.Cas;
    EXPECT_EQ(Verrou(), 0) << c.Cas;
  }
  // Unknown numbers in a model: refused, the local course gone with it.
  TypeRecModelesRCRTmp LInconnu = Classes(LClasse, W);
  LInconnu.ModelesProfesseur.push_back(Rcr(999, W));
  EXPECT_ANY_THROW(Poser(Modele(W), LInconnu, r0, 3, {}));
  TypeModeleSubstitutTmp LMatiere = Modele(W);
  LMatiere.NumeroMatiere = 999;
  EXPECT_ANY_THROW(Poser(LMatiere, Classes(LClasse, W), r0, 3, {}));
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(Lire(n).DomaineCours, SemainesDe(1, 10));
}

// The end of a course may pass its day by one place, not two.
TEST_F(SubstitutPose, FinDeJourUnePlaceDePlus) {
  const uint32_t PPJ = PlacesParJour();
  const uint32_t t = Local(Classe(), SemainesDe(5, 6));
  const struct {
    uint32_t Place, Duree;
    bool Accepte;
  } KCas[] = {{PPJ - 1, 1, true}, {PPJ - 1, 2, true},  {PPJ - 1, 3, false},
              {0, PPJ + 1, true}, {0, PPJ + 2, false}, {PPJ, 2, true}};
  for (const auto& c : KCas) {
    const std::string r = Refus([&] {
      Pose->FairePlaceSubstitut(t, SemainesDe(5, 6), c.Place, c.Duree, cForcerNon, 0, {}, false,
                                false);
    });
    EXPECT_EQ(r == "(rien)", c.Accepte) << c.Place << "+" << c.Duree << ": " << r;
  }
}

// --- The roles of a created substitute.

TEST_F(SubstitutPose, RolesDuSubstitutCree) {
  const struct {
    const char* Cas;
    bool AvecClasse;
    TypeStatutCours StatutSource;
    TypeRoleSubstitut Role;
    TypeStatutCours Statut;
    bool GardeProfesseur;
    TypeForcageSubstitut Forcer = cForcerNon;
  } KCas[] = {
      {"permanence sans classe: substitut", false, TypeStatutCours::EnseignementNormal,
       cRolePourPermanence, TypeStatutCours::EnseignementRemplacement, true},
      {"permanence avec classe", true, TypeStatutCours::EnseignementNormal, cRolePourPermanence,
       TypeStatutCours::EnseignementPermanence, false},
      {"substitut d'une permanence", true, TypeStatutCours::EnseignementPermanence,
       cRolePourSubstitut, TypeStatutCours::EnseignementPermanence, true},
      {"substitut d'un normal", true, TypeStatutCours::EnseignementNormal, cRolePourSubstitut,
       TypeStatutCours::EnseignementRemplacement, true},
      // A historical course is made with its room made after: before, the
      // course itself would be the cousin, which a historical making of
      // room refuses.
      {"historique", false, TypeStatutCours::EnseignementNormal, cRolePourHistorique,
       TypeStatutCours::EnseignementHistorique, true, cForcerSemainesSaufVerrouillees},
  };
  int32_t k = 0;
  for (const auto& c : KCas) {
    // Each case on weeks of its own.
    const int32_t w = 1 + 4 * k++;
    const TypeDomaine W = SemainesDe(w, w + 1);
    const uint32_t LProf = Professeur();
    const uint32_t n =
        CoursA(TypeStatutCours::EnseignementNormal, 20, w, w + 3, c.AvecClasse ? Classe() : 0);
    Relier(n, TypeGenreRessource::Professeur, LProf, SemainesDe(w, w + 3));
    uint32_t LSource = n;
    if (c.StatutSource != TypeStatutCours::EnseignementNormal) {
      LSource =
          Pose->CreerSubstitutPlace(n, W, W, 20, 2, cForcerNon, {}, cRolePourSubstitut, false);
      TypeCours r = Lire(LSource);
      r.StatutCours = c.StatutSource;
      Ecrivain->DoModifierCours(LSource, r);
    }
    const uint32_t s = Pose->CreerSubstitutPlace(LSource, W, W, 30, 2, c.Forcer, {}, c.Role, false);
    ASSERT_NE(s, 0u) << c.Cas;
    const TypeCours r = Lire(s);
    EXPECT_EQ(r.StatutCours, c.Statut) << c.Cas;
    EXPECT_EQ(r.Place, 30u) << c.Cas;
    EXPECT_EQ(r.DomaineCours, W) << c.Cas;
    EXPECT_EQ(r.Periode, TypeGenrePeriode::SemaineAB) << c.Cas;
    EXPECT_EQ(Ressources(s, TypeGenreRessource::Professeur).size(), c.GardeProfesseur ? 1u : 0u)
        << c.Cas;
    EXPECT_EQ(DomaineRelation(n, s), W) << c.Cas;
  }
  EXPECT_EQ(Verrou(), 0);
}

// --- Making room.

// A normal course in the way is cancelled to make room, a substitute in the
// way loses the weeks; the cancellation goes once the substitute goes, and
// waits for the release of the lock while it is raised.
TEST_F(SubstitutPose, FairePlacePuisRetrait) {
  const uint32_t LClasse = Classe();
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, LClasse);
  const uint32_t g = CoursA(TypeStatutCours::EnseignementRemplacement, 2, 5, 8, LClasse);
  const uint32_t s = CoursA(TypeStatutCours::EnseignementRemplacement, 2, 5, 6, 0);
  Relier(s, TypeGenreRessource::Classe, LClasse, SemainesDe(5, 6));
  // An ordinary substitute gets its room (not only a historical one).
  Pose->FairePlaceSubstitut(s, SemainesDe(5, 6), 2, 2, cForcerSemainesSaufVerrouillees, 0, {},
                            false, false);
  EXPECT_TRUE(Appele("Annulation.Creer " + std::to_string(n) + " 2 0 " +
                     VersUtf8(SemainesDe(5, 6).ToString())));
  EXPECT_EQ(AnnuleAFairePlace(n), SemainesDe(5, 6));
  EXPECT_EQ(Lire(g).DomaineCours, SemainesDe(7, 8));
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(5, 6));
  EXPECT_EQ(Verrou(), 0);

  // Still in the way: the cancellations stay, each week of the course
  // asked once, also when a second cancellation covers it.
  TypeAnnulationCours LSeconde;
  LSeconde.NumeroCours = n;
  LSeconde.GenreCauseAnnulation = cacPourFairePlace;
  LSeconde.NumeroCauseAnnulation = 1;
  LSeconde.DomaineAnnulation = SemainesDe(5, 5);
  const uint32_t LNumeroSeconde = Base->XiAnnulationCours()->CreerArticle(LSeconde);
  const uint64_t q0 = Pose->QuestionsMajAnnulations();
  Pose->MettreAJourAnnulationsPourFairePlace(SemainesDe(1, 40));
  EXPECT_EQ(AnnuleAFairePlace(n), SemainesDe(5, 6));
  EXPECT_EQ(Pose->QuestionsMajAnnulations() - q0, 2u);
  Base->XiAnnulationCours()->Supprimer(LNumeroSeconde);

  // The lock raised: the substitute goes, the weeks wait.
  Facade->VerrouillerMajAnnulationsPourFairePlace();
  Pose->EnleverDomaineSubstitut(s, SemainesDe(6, 6), 0, cForcerNon);
  EXPECT_EQ(AnnuleAFairePlace(n), SemainesDe(5, 6));
  Facade->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_EQ(AnnuleAFairePlace(n), SemainesDe(5, 5));
  // Without the lock, at once; nothing of the cause left.
  Pose->EnleverDomaineSubstitut(s, SemainesDe(5, 5), 0, cForcerNon);
  EXPECT_FALSE(Existe(s));
  EXPECT_TRUE(AnnuleAFairePlace(n).EstVide());
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(Verrou(), 0);
}

// Room made for every substitute over the weeks: the one replacing a
// normal course keeps it hidden as its cousin, the other in its way loses
// the weeks, then has the normal course cancelled under it.
TEST_F(SubstitutPose, FairePlaceTousSubstituts) {
  const uint32_t LClasse = Classe();
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, LClasse);
  const uint32_t a = CoursA(TypeStatutCours::EnseignementRemplacement, 2, 5, 6, LClasse);
  RelationSubstitut(n, a, SemainesDe(5, 6));
  const uint32_t b = CoursA(TypeStatutCours::EnseignementRemplacement, 2, 5, 8, LClasse);
  Pose->FairePlaceTousSubstituts(SemainesDe(5, 8));
  EXPECT_EQ(Lire(a).DomaineCours, SemainesDe(5, 6));
  EXPECT_EQ(Lire(b).DomaineCours, SemainesDe(7, 8));
  EXPECT_EQ(AnnuleAFairePlace(n), SemainesDe(7, 8));
  EXPECT_EQ(Verrou(), 0);
}

// With cForcerNon and no cousin, a substitute in the way whose weeks are
// partly locked passes the first check and is refused when its locked week
// cannot be taken: the refusal names that week only, and nothing stays.
TEST_F(SubstitutPose, SubstitutVerrouilleRefuseAuRetrait) {
  const uint32_t LClasse = Classe();
  const uint32_t g = CoursA(TypeStatutCours::EnseignementRemplacement, 2, 5, 6, LClasse);
  const uint32_t t = Local(LClasse, SemainesDe(5, 8));
  auto Refuse = [&]() -> TypeDomaine {
    try {
      Pose->FairePlaceSubstitut(t, SemainesDe(5, 8), 2, 2, cForcerNon, 0, {}, false, false);
    } catch (const EErreurPoseSubstitutFairePlace& e) {
      EXPECT_EQ(e.CoursGenants(), std::vector<uint32_t>{g});
      return e.Emplacement().Domaine;
    }
    ADD_FAILURE() << "accepté";
    return {};
  };
  // Locked: refused at the removal, on the weeks it kept.
  Verrouiller(SemainesDe(5, 6));
  EXPECT_EQ(Refuse(), SemainesDe(5, 6));
  EXPECT_EQ(Lire(g).DomaineCours, SemainesDe(5, 6));
  // Not locked: refused at once, on every week asked.
  Verrouiller(TypeDomaine());
  EXPECT_EQ(Refuse(), SemainesDe(5, 8));
  EXPECT_EQ(Lire(g).DomaineCours, SemainesDe(5, 6));
  EXPECT_TRUE(AppelsCommencantPar("AvantSuppression").empty());
  EXPECT_EQ(Verrou(), 0);
}

// Room for a room used twice by the course in the way (the room and one
// of its group): the dummy holds two room relations; a normal course in
// the way refuses, the dummy makes no cancellation.
TEST_F(SubstitutPose, FairePlaceSalleDoublee) {
  const uint32_t LGroupe = NouvelleSalle();
  const uint32_t a = NouvelleSalle();
  const uint32_t b = NouvelleSalle();
  DansGroupe(a, LGroupe);
  DansGroupe(b, LGroupe);
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, 0);
  Salle(n, SemainesDe(1, 40), a);
  Salle(n, SemainesDe(1, 40), b);
  Pose->FairePlaceRessource(TypeGenreRessource::Salle, a, SemainesDe(5, 6), 2, 2, n, cForcerNon);
  ASSERT_EQ(AppelsCommencantPar("FairePlace ").size(), 1u);
  EXPECT_NE(AppelsCommencantPar("FairePlace ")[0].find(" salles 2"), std::string::npos);
  const uint32_t m = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, 0);
  Salle(m, SemainesDe(1, 40), a);
  EXPECT_THROW(Pose->FairePlaceRessource(TypeGenreRessource::Salle, a, SemainesDe(5, 6), 2, 2, n,
                                         cForcerSemainesSaufVerrouillees),
               EErreurPoseSubstitutFairePlace);
  EXPECT_TRUE(AppelsCommencantPar("Annulation.Creer").empty());
  EXPECT_EQ(Lire(n).DomaineCours, SemainesDe(1, 40));
}

// The trial leaves the base as it was, whatever its answer.
TEST_F(SubstitutPose, EssaiSansTrace) {
  const uint32_t LClasse = Classe();
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, LClasse);
  const uint32_t t = Local(LClasse, SemainesDe(5, 6));
  const int32_t LCours = NbCours();
  const TypeCours LAvant = Lire(n);
  const auto LRelations =
      Base->XiRelationCoursRessource()->ListerRelationsDuCoursSurDomaine(n, SemainesDe(5, 6));
  EXPECT_TRUE(Facade->SubstitutTmpEstPlacable(t, 2, n, SemainesDe(5, 6)));
  EXPECT_FALSE(Facade->SubstitutTmpEstPlacable(t, 2, 0, {}));
  EXPECT_TRUE(Facade->SubstitutTmpEstPlacable(t, 10, 0, {}));
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(Lire(n).DomaineCours, LAvant.DomaineCours);
  EXPECT_EQ(Base->XiRelationCoursRessource()->ListerRelationsDuCoursSurDomaine(n, SemainesDe(5, 6)),
            LRelations);
  for (uint32_t r : LRelations)
    EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r).DomaineRelation, SemainesDe(1, 40));
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_TRUE(AppelsCommencantPar("Annulation.Creer").empty());
}

// --- Placing a local course.

// A creation that fails gives 0 without raising and leaves no cancellation
// made for it; the same placing without the failure cancels the course in
// the way and links the new substitute to its normal course.
TEST_F(SubstitutPose, CreationEchoueeSansAnnulation) {
  const uint32_t LClasse = Classe();
  const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, 2, 1, 40, LClasse);
  const uint32_t r = CoursA(TypeStatutCours::EnseignementNormal, 20, 1, 40, 0);
  const TypeDomaine W = SemainesDe(5, 6);
  const int32_t LCours = NbCours();
  Journal.Echecs.insert("Ecrivain.DoCreerCours");
  uint32_t LRef = r;
  EXPECT_EQ(Poser(Modele(W), Classes(LClasse, W), LRef, 2, W), 0u);
  EXPECT_TRUE(Appele("Annulation.Creer " + std::to_string(n) + " 2 0 " + VersUtf8(W.ToString())));
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(Verrou(), 0);

  Journal.Echecs.clear();
  LRef = r;
  const uint32_t s = Poser(Modele(W), Classes(LClasse, W), LRef, 2, W);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(LRef, r);
  EXPECT_EQ(AnnuleAFairePlace(n), W);
  EXPECT_TRUE(AnnuleAFairePlace(r).EstVide());
  EXPECT_EQ(DomaineRelation(r, s), W);
  const TypeCours LNouveau = Lire(s);
  EXPECT_EQ(LNouveau.Place, 2u);
  EXPECT_EQ(LNouveau.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(LNouveau.DomaineCours, W);
  EXPECT_EQ(Ressources(s, TypeGenreRessource::Classe), std::vector<uint32_t>{LClasse});
  EXPECT_EQ(NbCours(), LCours + 1);
  EXPECT_EQ(Verrou(), 0);
}

// The facade places a local course prepared by the caller: a new record,
// the local course left as it was.
TEST_F(SubstitutPose, FacadePoseLeLocal) {
  const uint32_t LClasse = Classe();
  const uint32_t r = CoursA(TypeStatutCours::EnseignementNormal, 20, 1, 40, LClasse);
  const TypeDomaine W = SemainesDe(5, 6);
  const uint32_t t = Facade->CreerSubstitutTmp(r, W, W, 2);
  uint32_t LRef = r;
  const uint32_t s = Facade->PoserSubstitutTmp(t, LRef, W, 3, false, cForcerNon, {});
  ASSERT_NE(s, 0u);
  EXPECT_NE(s, t);
  EXPECT_EQ(Lire(t).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Lire(s).Place, 3u);
  EXPECT_EQ(Ressources(s, TypeGenreRessource::Classe), std::vector<uint32_t>{LClasse});
  EXPECT_EQ(DomaineRelation(r, s), W);
  Facade->LibererSubstitutTmp(t);
}

// --- Rights precisions in a model.

class TUtilisateurPoseEssai : public TObjetInterfacable,
                              public virtual IGestionUtilisateurConnecte,
                              public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TUtilisateurPoseEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  explicit TUtilisateurPoseEssai(bool AAdministrateur)
      : TObjetInterfacable(true), Administrateur(AAdministrateur) {}
  int32_t GetIdentConnexion() override { return 7; }
  bool RequeteAdministrateur() override { return Administrateur; }
  bool Administrateur;
};

TEST_F(SubstitutPose, PrecisionsDuModele) {
  const uint32_t LClasse = Classe();
  const uint32_t r = CoursA(TypeStatutCours::EnseignementNormal, 20, 1, 40, LClasse);
  const uint32_t LProf = Professeur();
  PrecisionSuppression(r, LProf);
  const uint32_t LAutre = Professeur();
  auto Precision = [](uint32_t APour) {
    TypeRecModelePrecisionsDroitsTmp p;
    p.ModelesProfesseur.push_back(
        TypeModelePrecisionDroitTmp{GPD_SuppressionCours, GPDP_Professeur, APour});
    return p;
  };
  const struct {
    const char* Cas;
    bool Administrateur;
    uint32_t Pour;
    bool Accepte;
  } KCas[] = {{"modifie, précision étrangère", false, 0, false},
              {"modifie, précision du cours", false, 1, true},
              {"administre, précision étrangère", true, 0, true}};
  int32_t k = 0;
  for (const auto& c : KCas) {
    const TypeDomaine W = SemainesDe(5 + 2 * k, 5 + 2 * k);
    ++k;
    const uint32_t LPour = c.Pour ? LProf : LAutre;
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID,
                             Nouveau<TUtilisateurPoseEssai>(c.Administrateur));
    TInscriptionExtensions d(IDroitsRequeteCours::IID,
                             Nouveau<TUtilisateurPoseEssai>(c.Administrateur));
    const int32_t LCours = NbCours();
    const int32_t LPrecisions = Base->XiPrecisionDroit()->NbArticles();
    uint32_t LRef = r;
    uint32_t s = 0;
    const std::string LRefus = Refus([&] {
      s = Pose->PoserModeleSubstitutTmp(Modele(W), Classes(LClasse, W), Precision(LPour), LRef, 3,
                                        W, false, cForcerNon, {});
    });
    if (!c.Accepte) {
      EXPECT_EQ(LRefus, "Droits insuffisants") << c.Cas;
      EXPECT_EQ(NbCours(), LCours) << c.Cas;
      EXPECT_EQ(Base->XiPrecisionDroit()->NbArticles(), LPrecisions) << c.Cas;
      continue;
    }
    ASSERT_NE(s, 0u) << c.Cas << ": " << LRefus;
    const std::vector<uint32_t> p = Base->XiPrecisionDroit()->ListerParCours(s);
    ASSERT_EQ(p.size(), 1u) << c.Cas;
    EXPECT_EQ(Base->XiPrecisionDroit()->Article(p[0]).Pour.NumeroPour, LPour) << c.Cas;
  }
}

}  // namespace
}  // namespace essai_substitut_pose
}  // namespace tessaron
