// The teachers' statuses: the predefined ones refused change and deletion,
// a predefined origin minted only by an administrator or the server, a
// deletion that hands its teachers to the permanent status first (and
// fails whole without a teachers' service to do it).
#include <gtest/gtest.h>

#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace essai_statuts {

using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;

class Statuts : public ::testing::Test {
 protected:
  TBaseXiSco* B() { return E.B(); }
  uint32_t Creer(const char16_t* ALibelle, TypeOrigineCreationStatutProfesseur AOrigine) {
    uint32_t n = 0;
    S->Creer(ALibelle, STP_Provisoire, AOrigine, n);
    return n;
  }
  essai_dossiers::TEcoleDossiers E;
  IPtr<IServiceStatut> S = E.Service<IServiceStatut>();
};

TEST_F(Statuts, LesPredefinisSontProteges) {
  const uint32_t LDefinitif = B()->XiStatut()->GetNumeroStatutDefinitif() != 0
                                  ? B()->XiStatut()->GetNumeroStatutDefinitif()
                                  : Creer(u"Titulaire", OCST_Pre_Definitif);
  EXPECT_THROW(S->ModifierLibelle(LDefinitif, u"Autre"), EResultat);
  EXPECT_THROW(S->ModifierStatut(LDefinitif, STP_Aucun), EResultat);
  EXPECT_THROW(S->Supprimer(LDefinitif), EResultat);
  const uint32_t n = Creer(u"Vacataire", OCST_Utilisateur);
  S->ModifierLibelle(n, u"Contractuel");
  S->ModifierStatut(n, STP_Aucun);
  EXPECT_EQ(B()->XiStatut()->Article(n).Libelle, u"Contractuel");
  EXPECT_EQ(B()->XiStatut()->Article(n).Statut, STP_Aucun);
  S->Supprimer(n);
  EXPECT_FALSE(B()->XiStatut()->ArticleExiste(n));
}

TEST_F(Statuts, UneOriginePredefinieVeutUnAdministrateur) {
  const int32_t LAvant = B()->XiStatut()->NbArticles();
  {
    TSousConnexion LConnexion(TGenreConnexion::Utilisateur, 0, false);
    EXPECT_THROW(Creer(u"Stagiaire", OCST_Pre_Provisoire), EResultat);
    TypeStatut m;
    B()->XiStatut()->ValeursParDefaut(m);
    m.Libelle = u"Stagiaire";
    m.OrigineCreation = OCST_Pre_Provisoire;
    uint32_t n = 0;
    EXPECT_THROW(S->CreerSurModele(m, n), EResultat);
    EXPECT_EQ(B()->XiStatut()->NbArticles(), LAvant);
    EXPECT_NE(Creer(u"Vacataire", OCST_Utilisateur), 0u);
  }
  {
    TSousConnexion LConnexion(TGenreConnexion::Utilisateur, 0, true);
    if (B()->XiStatut()->GetNumeroStd(OCST_Pre_Provisoire) == 0) {
      EXPECT_NE(Creer(u"Stagiaire", OCST_Pre_Provisoire), 0u);
    }
  }
}

// The base's teachers' service is not built: a status its teachers hold
// stays whole with them.
TEST_F(Statuts, SesProfesseursPassentAuStatutDefinitifOuRienNeChange) {
  const uint32_t n = Creer(u"Vacataire", OCST_Utilisateur);
  TypeProfesseur p;
  B()->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"STATUT";
  p.NumeroStatut = n;
  const uint32_t LProf = E.Refs.Creer(B()->XiProfesseur(), p);
  EXPECT_ANY_THROW(S->Supprimer(n));
  EXPECT_TRUE(B()->XiStatut()->ArticleExiste(n));
  EXPECT_EQ(B()->XiProfesseur()->Article(LProf).NumeroStatut, n);
}

}  // namespace essai_statuts
}  // namespace tessaron
