// The substitutes a normal course loses with its weeks go through locked
// weeks as the server's own work: a modifying user's request that reaches
// the course-substitute relation service (a change of a course's weeks,
// a history course shortened) is not refused the forcing it never asked.
#include <gtest/gtest.h>

#include <string>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/courses/tests/BaseSubstitutsEssai.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"

namespace tessaron {
namespace essai_enlever_substituts {
namespace {

class TUtilisateurEnleverEssai : public TObjetInterfacable,
                                 public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurEnleverEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurEnleverEssai() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return 7; }
};

class TDroitsEnleverEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsEnleverEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  explicit TDroitsEnleverEssai(bool AAdministrateur)
      : TObjetInterfacable(true), Administrateur(AAdministrateur) {}
  bool RequeteAdministrateur() override { return Administrateur; }
  bool Administrateur;
};

class EnleverSubstituts : public ::testing::Test, public TBaseSubstitutsEssai {};

TEST_F(EnleverSubstituts, ForcageDuServeurSousUnUtilisateurQuiModifie) {
  Verrouiller(SemainesDe(3, 3));
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t LEntier = Substitut(3, 4, n);
  const uint32_t LPartiel = Substitut(8, 12, n);
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurEnleverEssai>());
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID, Nouveau<TDroitsEnleverEssai>(false));
  // The user could not ask for it himself...
  EXPECT_THROW(Direct->EnleverDomaineSubstitut(LEntier, SemainesDe(3, 3), 0,
                                               cForcerSemainesMemeVerrouillees),
               EResultat);
  // ...but the weeks the course loses take its substitutes, locked week
  // included.
  TBaseCoursLocalEssai::Substituts->EnleverSubstituts(n, SemainesDe(1, 10), 0);
  EXPECT_FALSE(Existe(LEntier));
  ASSERT_TRUE(Existe(LPartiel));
  EXPECT_EQ(Lire(LPartiel).DomaineCours, SemainesDe(11, 12));
  EXPECT_FALSE(Base->TransactionEnCours());
}

}  // namespace
}  // namespace essai_enlever_substituts
}  // namespace tessaron
