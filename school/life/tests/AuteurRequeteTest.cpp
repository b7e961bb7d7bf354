#include <gtest/gtest.h>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/life/AuteurRequete.h"

namespace tessaron {
namespace {

class TConnexionAuteurEssai : public TObjetInterfacable,
                              public virtual IGestionUtilisateurConnecte,
                              public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionAuteurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  TConnexionAuteurEssai(int32_t AConnexion, uint8_t AGenre, uint32_t AIdent, bool AAdministrateur)
      : TObjetInterfacable(true),
        FConnexion(AConnexion),
        FGenre(AGenre),
        FIdent(AIdent),
        FAdministrateur(AAdministrateur) {}
  int32_t GetIdentConnexion() override { return FConnexion; }
  uint8_t GetGenreUtilisateur() override { return FGenre; }
  uint32_t GetIdentEtendu() override { return FIdent; }
  bool RequeteAdministrateur() override { return FAdministrateur; }

 private:
  int32_t FConnexion;
  uint8_t FGenre;
  uint32_t FIdent;
  bool FAdministrateur;
};

TEST(AuteurRequete, SelonLaConnexion) {
  const struct {
    const char* Cas;
    int32_t Connexion;
    uint8_t Genre;
    bool Administrateur;
    TypeAuteurRequete Auteur;  // of the request
    TypeAuteurRequete Impose;  // when the client names (GIA_Professeur, 99)
    uint32_t Professeur;       // when the client names teacher 99
  } KCas[] = {
      {"professeur", 3, 1, false, {GIA_Professeur, 12}, {GIA_Professeur, 12}, 12},
      {"personnel", 3, 2, false, {GIA_Personnel, 12}, {GIA_Personnel, 12}, 99},
      {"utilisateur de la base des utilisateurs", 3, 0, false, {}, {GIA_Professeur, 99}, 99},
      {"professeur administrateur", 3, 1, true, {}, {GIA_Professeur, 99}, 99},
      {"travail du serveur", 0, 1, false, {}, {GIA_Professeur, 99}, 99},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    auto LConnexion = Nouveau<TConnexionAuteurEssai>(c.Connexion, c.Genre, 12, c.Administrateur);
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, LConnexion);
    TInscriptionExtensions d(IDroitsRequeteCours::IID, LConnexion);
    EXPECT_EQ(AuteurDeLaRequete(), c.Auteur);
    EXPECT_EQ(AuteurImpose(GIA_Professeur, 99), c.Impose);
    EXPECT_EQ(ProfesseurDeLaRequete(99), c.Professeur);
  }
}

TEST(AuteurRequete, SansUtilisateurEnregistre) {
  EXPECT_EQ(AuteurDeLaRequete(), TypeAuteurRequete{});
  EXPECT_EQ(AuteurImpose(GIA_Personnel, 4), (TypeAuteurRequete{GIA_Personnel, 4}));
  EXPECT_EQ(ProfesseurDeLaRequete(4), 4u);
}

}  // namespace
}  // namespace tessaron
