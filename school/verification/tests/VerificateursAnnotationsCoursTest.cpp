// The verifiers of what hangs on courses: cancellations, substitutes'
// relations and labels by week, over a small timetable with a placed
// course cancelled on week 12.
#include <gtest/gtest.h>

#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

class AnnotationsCours : public ::testing::Test {
 public:
  AnnotationsCours() {
    Prof = E.Professeur();
    Normal = E.Cours(1, 1, SemainesDe(1, 20), {{TypeGenreRessource::Professeur, Prof}});
    Annulation = Annuler(Normal, SemainesDe(12, 12), cacManuelle);
  }
  uint32_t Annuler(uint32_t c, const TypeDomaine& d, TypeCauseAnnulationCours g) {
    TypeAnnulationCours a;
    E.B()->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = c;
    a.GenreCauseAnnulation = g;
    a.DomaineAnnulation = d;
    return E.B()->XiAnnulationCours()->CreerArticle(a);
  }
  // A correcting pass of the declared verifier AVerificateur over ATable.
  UString Passe(const char16_t* AVerificateur, TXiClientServeur_* ATable) {
    auto v = Nouveau<TVerificateurTableSco>(E.B(), ATable, *VerificateurDeclare(AVerificateur));
    return TexteCompletErreur(v->VerifierSpecifiques(
        CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
        nullptr));
  }

  essai::TEmploiDuTempsVerifieEssai E;
  uint32_t Prof = 0, Normal = 0, Annulation = 0;
};

TEST_F(AnnotationsCours, AnnulationsInvalidesSupprimees) {
  const uint32_t LTemporaire = Annuler(Normal, SemainesDe(13, 13), cacTemporaire);
  const uint32_t LAutre =
      E.Cours(2, 1, SemainesDe(1, 20), {{TypeGenreRessource::Professeur, Prof}});
  const uint32_t LHorsDomaine = Annuler(LAutre, SemainesDe(25, 26), cacManuelle);
  TXiAnnulationCours* t = E.B()->XiAnnulationCours();
  const UString r = Passe(u"TVerificateurAnnulationCours", t);
  EXPECT_NE(r.find(u"Annulation temporaire restée dans la base"), UString::npos) << VersUtf8(r);
  EXPECT_NE(r.find(u"Cours non annulable :  domaine incompatible"), UString::npos) << VersUtf8(r);
  EXPECT_FALSE(t->ArticleExiste(LTemporaire));
  EXPECT_FALSE(t->ArticleExiste(LHorsDomaine));
  // A cancellation of the placed course inside its weeks stands.
  EXPECT_TRUE(t->ArticleExiste(Annulation));
}

TEST_F(AnnotationsCours, RelationsDeSubstitutDeStatutsIncorrects) {
  struct TCas {
    TypeStatutCours Normal, Substitut;
    const char16_t* Texte;
  } LCas[] = {
      {TypeStatutCours::EnseignementHistorique, TypeStatutCours::EnseignementHistorique,
       u"NumeroCoursNormal et NumeroCoursSubstitut tous deux historiques"},
      {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementNormal,
       u"NumeroCoursSubstitut de statut incorrect"},
  };
  TXiRelationCoursSubstitut* t = E.B()->XiRelationCoursSubstitut();
  for (const TCas& k : LCas) {
    SCOPED_TRACE(VersUtf8(k.Texte));
    const uint32_t n =
        E.Cours(3, 1, SemainesDe(1, 20), {{TypeGenreRessource::Professeur, Prof}}, k.Normal);
    const uint32_t s =
        E.Cours(4, 1, SemainesDe(12, 12), {{TypeGenreRessource::Professeur, Prof}}, k.Substitut);
    TypeRelationCoursSubstitut x;
    x.NumeroCoursNormal = n;
    x.NumeroCoursSubstitut = s;
    x.Domaine = SemainesDe(12, 12);
    const uint32_t LRelation = t->CreerArticle(x);
    const UString r = Passe(u"TVerificateurRelationCoursSubstitut", t);
    EXPECT_NE(r.find(k.Texte), UString::npos) << VersUtf8(r);
    EXPECT_FALSE(t->ArticleExiste(LRelation));
  }
}

// A label on week 12, where the course is cancelled, stands; on week 13 it
// goes.
TEST_F(AnnotationsCours, EtiquetteSurSemaineNonAnnulee) {
  TypeEtiquetteCours e;
  E.B()->XiEtiquetteCours()->ValeursParDefaut(e);
  e.Raison = u"Sortie";
  e.OrigineCreation = OCEC_Utilisateur;
  const uint32_t LEtiquette = E.B()->XiEtiquetteCours()->CreerArticle(e);
  TXiRelationCoursEtiquette* t = E.B()->XiRelationCoursEtiquette();
  uint32_t LSurAnnulee = 0, LSurNonAnnulee = 0;
  for (uint32_t s : {12u, 13u}) {
    TypeRelationCoursEtiquette x;
    x.NumeroCours = Normal;
    x.NumeroEtiquetteCours = LEtiquette;
    x.Semaine = s;
    (s == 12 ? LSurAnnulee : LSurNonAnnulee) = t->CreerArticle(x);
  }
  const UString r = Passe(u"TVerificateurRelationCoursEtiquette", t);
  EXPECT_NE(r.find(u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro " +
                   U(std::to_string(LSurNonAnnulee))),
            UString::npos)
      << VersUtf8(r);
  EXPECT_TRUE(t->ArticleExiste(LSurAnnulee));
  EXPECT_FALSE(t->ArticleExiste(LSurNonAnnulee));
}

// A replacement request for a week the cancellation does not hold goes.
TEST_F(AnnotationsCours, DemandeDeRemplacementHorsAnnulation) {
  TXiInfosDemandeRemplacement* t = E.B()->XiInfosDemandeRemplacement();
  uint32_t LDans = 0, LHors = 0;
  for (uint32_t s : {12u, 14u}) {
    TypeInfosDemandeRemplacement d;
    t->ValeursParDefaut(d);
    d.NumeroAnnulation = Annulation;
    d.SemaineRemplacement = s;
    d.NumeroProfesseur = Prof;
    (s == 12 ? LDans : LHors) = t->CreerArticle(d);
  }
  const UString r = Passe(u"TVerificateurInfosDemandeRemplacement", t);
  EXPECT_NE(r.find(u"Semaine de demande de remplacement hors domaine d'annulation du cours !"),
            UString::npos)
      << VersUtf8(r);
  EXPECT_TRUE(t->ArticleExiste(LDans));
  EXPECT_FALSE(t->ArticleExiste(LHors));
}

}  // namespace
}  // namespace tessaron
