// The current user described in a school base, by kind of user, and the
// journal of absence operations that writes that description.
#include <gtest/gtest.h>

#include <type_traits>

#include "database/BaseXiUTI.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/base/GestionUtilisateurConnecteNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/tasks/JournalisationOperationAbsence.h"

namespace tessaron {
namespace test_utilisateur_connecte_nebrix {
namespace {

// This adapter hands the users base to the manager under test. It keeps a plain pointer and frees
// nothing, so the fixture remains responsible for destroying the base.
class TGestionBaseUtilisateursGucn : public TObjetInterfacable,
                                     public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseUtilisateursGucn, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseUtilisateursGucn(TBaseXiUTI* ABase)
      : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

class GestionUtilisateurConnecteNebrix : public ::testing::Test {
 protected:
  GestionUtilisateurConnecteNebrix() {
    Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Utilisateurs->InitialiserNouvelleBase();
    TypeUtilisateur u;
    Utilisateurs->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(u"marie.curie");
    u.MotDePasse.SetEnClair(u"Secret-1");
    u.Nom = u"CURIE";
    Marie = Utilisateurs->Utilisateurs()->CreerArticle(u);
    Gestion = Nouveau<TGestionUtilisateurConnecteNebrix>(
        Nouveau<TGestionBaseUtilisateursGucn>(Utilisateurs));

    // These three records are shared by the teachers, and Enseignant reads their numbers from the
    // fields, so they must exist before its first call.
    FAutorisation = Nouvel(Sco->XiAutorisationProfesseur());
    FMatiere = Nouvel(Sco->XiMatiere());
    FStatut = Nouvel(Sco->XiStatut());
    // A first teacher, so that the record numbers of teachers and staff differ;
    // Idents (as a connection names them) apart from the record numbers, as
    // in a base read back after deletions.
    Enseignant(u"AUTRE", u"Zoe");
    // Raising the last Ident before the second teacher is created pulls its Ident away from its
    // record number. Without this step, a lookup that confused the two could still find the right
    // person.
    Sco->XiProfesseur()->SetDernierIdent(40);
    Professeur = Enseignant(u"DUPONT", u"Ana");

    TypePersonnel e;
    Sco->XiPersonnel()->ValeursParDefaut(e);
    e.Nom = u"MARTIN";
    e.Prenom = u"Léo";
    // A civility, which the form of the description leaves out.
    TypeCivilite c;
    Sco->XiCivilite()->ValeursParDefaut(c);
    c.Nom = u"M.";
    e.NumeroCivilite = Sco->XiCivilite()->CreerArticle(c);
    e.NumeroAuthentifiant = Nouvel(Sco->XiAuthentifiant());
    e.NumeroAuthentifiantENT = Nouvel(Sco->XiAuthentifiant());
    Sco->XiPersonnel()->SetDernierIdent(70);
    Personnel = Sco->XiPersonnel()->CreerArticle(e);
  }
  // The users base was made without reference counting, so no smart pointer frees it and it has to
  // be destroyed by hand.
  ~GestionUtilisateurConnecteNebrix() override { Utilisateurs->Detruire(); }

  // Each teacher gets its own three authenticators and its own constraints record. These are
  // created before the teacher's record, which stores their numbers.
  uint32_t Enseignant(const char16_t* ANom, const char16_t* APrenom) {
    TypeProfesseur p;
    Sco->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroAutorisation = FAutorisation;
    p.NumeroAuthentifiant = Nouvel(Sco->XiAuthentifiant());
    p.NumeroAuthentifiantENT = Nouvel(Sco->XiAuthentifiant());
    p.NumeroAuthentifiantTulvanex = Nouvel(Sco->XiAuthentifiant());
    p.NumeroContraintes = Nouvel(Sco->XiContraintesProfesseur());
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    return Sco->XiProfesseur()->CreerArticle(p);
  }
  template <class TTable>
  static uint32_t Nouvel(TTable* ATable) {
    // The record type is deduced from what TrouverArticle returns. The call sits inside decltype
    // and is never executed, so record 0 need not exist; removing the reference and const leaves a
    // plain value that can be filled.
    std::remove_cvref_t<decltype(*ATable->TrouverArticle(0))> r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  // AUtilisateur is a record number in the users base, whereas AIdentEtendu is the Ident of a
  // teacher or staff member in the school base. SetTout is given a complete new context, so one
  // test can switch users freely.
  void Definir(uint8_t AGenre, uint32_t AUtilisateur, uint32_t AIdentEtendu) {
    TypeContexteUtilisateurConnecte x;
    x.Statut = KStatutAutoriseModif;
    x.GenreUtilisateur = AGenre;
    x.NumeroUtilisateur = AUtilisateur;
    x.IdentEtendu = AIdentEtendu;
    Gestion->SetTout(x);
  }

  TBaseScoEssai Sco;
  TBaseXiUTI* Utilisateurs = nullptr;
  IPtr<TGestionUtilisateurConnecteNebrix> Gestion;
  uint32_t Marie = 0, Professeur = 0, Personnel = 0;
  uint32_t FAutorisation = 0, FMatiere = 0, FStatut = 0;
};

TEST_F(GestionUtilisateurConnecteNebrix, DescriptionSelonLeGenreDUtilisateur) {
  // These are preconditions of the table: if an Ident equalled its record number, the rows could
  // not tell which of the two the description looks up.
  ASSERT_NE(Sco->XiProfesseur()->GetIdent(Professeur), Professeur);
  ASSERT_NE(Sco->XiPersonnel()->GetIdent(Personnel), Personnel);
  struct TCas {
    const char* Nom;
    uint8_t Genre;
    bool Marie;
    int Ressource;  // 0 none, 1 the teacher, 2 the staff member
    const char16_t* Attendu;
  };
  const TCas LCas[] = {
      {"utilisateur de la base des utilisateurs : son login en clair", 0, true, 0, u"marie.curie"},
      {"article absent de la base des utilisateurs", 0, false, 0, u""},
      {"professeur : nom puis prenom de sa fiche", 1, true, 1, u"DUPONT Ana"},
      {"personnel : nom puis prenom de sa fiche", 2, true, 2, u"MARTIN Léo"},
      {"professeur sans fiche", 1, true, 0, u""},
      {"personnel sans fiche", 2, true, 0, u""},
      {"autre genre", 3, true, 1, u""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The number 999 matches no record in either base. The last row passes a valid user and a
    // valid teacher with kind 3, so its empty result can come from the kind alone.
    Definir(c.Genre, c.Marie ? Marie : 999,
            c.Ressource == 1   ? Sco->XiProfesseur()->GetIdent(Professeur)
            : c.Ressource == 2 ? Sco->XiPersonnel()->GetIdent(Personnel)
                               : 999);
    EXPECT_EQ(Gestion->GetDescription(&*Sco), c.Attendu);
  }
  // Not a school base: no record to name.
  Definir(1, Marie, Sco->XiProfesseur()->GetIdent(Professeur));
  // The context set just before names a real teacher, so the empty text is due to the null base
  // and not to an unknown Ident.
  EXPECT_EQ(Gestion->GetDescription(nullptr), u"");
}

// The journal's user column is the description of the registered current
// user in the journal's base; empty without one.
TEST_F(GestionUtilisateurConnecteNebrix, LeJournalNommeLUtilisateurDeLaRequete) {
  IPtr<TNetBase> LNet = Nouveau<TNetBase>(0u, nullptr, 0u, nullptr, nullptr);
  auto* LJournal =
      CreerNonCompte<TJournalisationOperationAbsenceSco>(&*Sco, nullptr, nullptr, LNet.get());
  // No manager is registered at this point, and the journal must answer with an empty name instead
  // of failing.
  EXPECT_EQ(LJournal->NomUtilisateur(), u"");
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, Gestion);
  // The journal already exists when the user changes. The next two checks give different names
  // from the same journal, so the name is looked up at each call and not kept from the first.
  Definir(1, Marie, Sco->XiProfesseur()->GetIdent(Professeur));
  EXPECT_EQ(LJournal->NomUtilisateur(), u"DUPONT Ana");
  Definir(0, Marie, 0);
  EXPECT_EQ(LJournal->NomUtilisateur(), u"marie.curie");
  // The first manager is withdrawn so that the next one can take its place under the same
  // interface identifier.
  LInscription.Retirer();

  // Registered as the server registers it, without a users base: no login.
  IPtr<TGestionUtilisateurConnecteNebrix> LServeur = Nouveau<TGestionUtilisateurConnecteNebrix>();
  LInscription.Ajouter(IGestionUtilisateurConnecte::IID, LServeur);
  LServeur->DefinirSuperUtilisateur();
  EXPECT_EQ(LJournal->NomUtilisateur(), u"");
}

}  // namespace
}  // namespace test_utilisateur_connecte_nebrix
}  // namespace tessaron
