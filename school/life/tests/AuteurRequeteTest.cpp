/*
 * Checks how the author of a request follows from the registered connection and its rights, with
 * one double answering for both. The fixture stores a teacher and a staff member; each case then
 * registers the double and asks AuteurDeLaRequete for the author, AuteurImpose for the author when
 * the client names one, and ProfesseurDeLaRequete for the teacher. The stored Idents differ from
 * the record numbers, so an answer that passed on the connection's Ident unresolved would fail.
 */
#include <gtest/gtest.h>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/life/AuteurRequete.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"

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

// A teacher and a staff member whose Idents (as a connection names them)
// differ from their record numbers, as in a base read back after deletions.
class AuteurRequete : public ::testing::Test {
 protected:
  AuteurRequete() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    // Setting the last Ident to 56 makes the next record take 57, while its record number still
    // comes from the table's own numbering.
    Base->XiProfesseur()->SetDernierIdent(KIdent - 1);
    p.Nom = u"MARTIN";
    Professeur = Refs.Creer(Base->XiProfesseur(), p);
    TypePersonnel q;
    Base->XiPersonnel()->ValeursParDefaut(q);
    // The staff member gets Ident 57 too, so the connection's user kind alone tells which of the
    // two tables to search.
    Base->XiPersonnel()->SetDernierIdent(KIdent - 1);
    q.Nom = u"DURAND";
    Personnel = Refs.Creer(Base->XiPersonnel(), q);
  }
  static constexpr uint32_t KIdent = 57;
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  uint32_t Professeur = 0, Personnel = 0;
};

TEST_F(AuteurRequete, SelonLaConnexion) {
  // Guards the cases below: if number and Ident were equal, confusing them would go unnoticed.
  ASSERT_NE(Professeur, KIdent);
  ASSERT_EQ(Base->XiProfesseur()->GetIdent(Professeur), KIdent);
  // Kind 1 gives the teacher's record and kind 2 the staff member's, whatever the client names. An
  // administrator, kind 0 or connection 0 gives an empty author, and the client's (GIA_Professeur,
  // 99) then stands. A staff author leaves teacher 99 unchanged, since it names no teacher.
  const struct {
    const char* Cas;
    int32_t Connexion;
    uint8_t Genre;
    bool Administrateur;
    TypeAuteurRequete Auteur;  // of the request
    TypeAuteurRequete Impose;  // when the client names (GIA_Professeur, 99)
    uint32_t Professeur;       // when the client names teacher 99
  } KCas[] = {
      {"professeur",
       3,
       1,
       false,
       {GIA_Professeur, Professeur},
       {GIA_Professeur, Professeur},
       Professeur},
      {"personnel", 3, 2, false, {GIA_Personnel, Personnel}, {GIA_Personnel, Personnel}, 99},
      {"utilisateur de la base des utilisateurs", 3, 0, false, {}, {GIA_Professeur, 99}, 99},
      {"professeur administrateur", 3, 1, true, {}, {GIA_Professeur, 99}, 99},
      {"travail du serveur", 0, 1, false, {}, {GIA_Professeur, 99}, 99},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    auto LConnexion =
        Nouveau<TConnexionAuteurEssai>(c.Connexion, c.Genre, KIdent, c.Administrateur);
    // Both registrations are named locals: a temporary would be destroyed before the calls below.
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, LConnexion);
    TInscriptionExtensions d(IDroitsRequeteCours::IID, LConnexion);
    EXPECT_EQ(AuteurDeLaRequete(&*Base), c.Auteur);
    EXPECT_EQ(AuteurImpose(&*Base, GIA_Professeur, 99), c.Impose);
    EXPECT_EQ(ProfesseurDeLaRequete(&*Base, 99), c.Professeur);
  }
}

TEST_F(AuteurRequete, SansUtilisateurEnregistre) {
  EXPECT_EQ(AuteurDeLaRequete(&*Base), TypeAuteurRequete{});
  EXPECT_EQ(AuteurImpose(&*Base, GIA_Personnel, 4), (TypeAuteurRequete{GIA_Personnel, 4}));
  EXPECT_EQ(ProfesseurDeLaRequete(&*Base, 4), 4u);
}

// A connection whose Ident the base does not hold names no record.
TEST_F(AuteurRequete, IdentInconnuDeLaBase) {
  auto LConnexion = Nouveau<TConnexionAuteurEssai>(3, 1, KIdent + 1, false);
  TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, LConnexion);
  TInscriptionExtensions d(IDroitsRequeteCours::IID, LConnexion);
  // The kind is kept with record number 0, which differs from the empty author of a request
  // without a user.
  EXPECT_EQ(AuteurDeLaRequete(&*Base), (TypeAuteurRequete{GIA_Professeur, 0}));
}

}  // namespace
}  // namespace tessaron
