// The profile rights of a teacher and of a users-base user, and the
// effective rights of each kind of connection.
#include <gtest/gtest.h>

#include "database/BaseXiUTI.h"
#include "database/XiServeursDonnees.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/model/people/DroitsFonctionnelsKIV.h"
#include "school/model/settings/ParametresMonoposte.h"

namespace tessaron {

namespace droits_fonctionnels_kiv_test {

// Checks how user rights are derived, first from a stored profile, then from the connection that
// uses it. Most expected values are built with the same calls that fill, normalise, write and read
// a rights record, so the comparisons follow the level masks without listing bits. The fixture
// tests need a users base with a data server, and a journal that records events; the
// DroitsEffectifs tests work on plain records. Profile functions return the rights with flags for
// fallback and consultation, and DroitsEffectifs then narrows such rights by login state and
// connection.
TypeDroitsKIV Niveau(TypeGenreAutorisation ANiveau) {
  TypeDroitsKIV d;
  InitialiserDroitsKIV(d, ANiveau);
  return d;
}

// Every right the level may hold.
TypeDroitsKIV Plein(TypeGenreAutorisation ANiveau) {
  // Both bit sets are filled before normalising, so what remains is what the level lets through;
  // in the other order, bits outside the level would survive.
  TypeDroitsKIV d;
  d.Droits1.set();
  d.Droits2.set();
  NormaliserDroitsKIV(d, ANiveau);
  return d;
}

// ADroits is taken by value, so a record such as modif can be masked several times and stay whole.
TypeDroitsKIV Masque(TypeDroitsKIV ADroits, TypeGenreAutorisation ANiveau) {
  NormaliserDroitsKIV(ADroits, ANiveau);
  return ADroits;
}

// The stored form of ADroits, read back for the level.
TypeDroitsKIV Relu(TypeDroitsKIV ADroits, TypeGenreAutorisation AEcrit, TypeGenreAutorisation ALu) {
  // The two levels may differ: written as GA_Admin and read as GA_Modif, the result shows what
  // reading at a lower level keeps.
  TypeDroitsKIV r;
  LireDroitsKIV(r, ALu, EcrireDroitsKIV(ADroits, AEcrit));
  return r;
}

class DroitsFonctionnelsTest : public ::testing::Test {
 protected:
  DroitsFonctionnelsTest() {
    Base->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    Base->ServeursDonnees()->ValeursParDefaut(d);
    d.GUID = d.NomSysteme = u"DONNEES";
    Serveur = Base->ServeursDonnees()->CreerArticle(d);
    Inscription.Ajouter(IAdminJournalEvenement::IID,
                        IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  ~DroitsFonctionnelsTest() override {
    // The journal is withdrawn while it still exists, and the base, held by a plain pointer, has
    // to be destroyed explicitly.
    Inscription.Retirer();
    Base->Detruire();
  }
  // The rights are stored in the form of the group's own level, even when the caller passes a
  // fuller record, as with Plein(GA_Admin) for a GA_Modif group.
  uint32_t Groupe(UStringView ANom, TypeGenreAutorisation AGenre, const TypeDroitsKIV& ADroits) {
    TypeGroupeUtilisateurs g;
    Base->Groupes()->ValeursParDefaut(g);
    g.Nom = UString(ANom);
    g.Autorisations = AGenre;
    TypeDroitsKIV d = ADroits;
    g.Droits[GCM_KIV] = EcrireDroitsKIV(d, AGenre);
    return Base->Groupes()->CreerArticle(g);
  }
  uint32_t Utilisateur(UStringView ALogin, uint32_t AGroupe) {
    TypeUtilisateur u;
    Base->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = UString(ALogin);
    u.LoginUtilisateur.SetEnClair(ALogin);
    const uint32_t n = Base->Utilisateurs()->CreerArticle(u);
    // Group 0 means no assignment: the user exists but belongs to no group on the server.
    if (AGroupe) {
      TypeAffectationUtilisateur a;
      a.NumeroServeurDonnees = Serveur;
      a.NumeroGroupeUtilisateurs = AGroupe;
      a.NumeroUtilisateur = n;
      Base->Affectations()->CreerArticle(a);
    }
    return n;
  }

  TBaseXiUTI* Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
  uint32_t Serveur = 0;
  // Declared before Inscription, so it is destroyed after it.
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  TInscriptionExtensions Inscription;
};

TEST_F(DroitsFonctionnelsTest, ATeacherTakesHisProfileWithinTheModificationMask) {
  TypeDroitsKIV d = Plein(GA_Admin);
  const std::vector<uint8_t> autKiv = EcrireDroitsKIV(d, GA_Admin);
  const TypeDroitsProfil p = DroitsDeProfilProfesseur(&autKiv, 3, 8);
  // An administrator-sized AutKiv is read within the modification mask.
  EXPECT_EQ(p.Droits, Relu(Plein(GA_Admin), GA_Admin, GA_Modif));
  // Proves that the mask removed something; otherwise the previous check could pass with the
  // rights untouched.
  EXPECT_NE(p.Droits, Plein(GA_Admin));
  EXPECT_EQ(p.NumeroProfil, 3u);
  EXPECT_FALSE(p.Secours);
  EXPECT_TRUE(Journal->Evenements.empty());
}

TEST_F(DroitsFonctionnelsTest, AnUnreadableProfileFallsBackAndIsJournalledWithTheTeacher) {
  TypeDroitsKIV secours;
  InitialiserDroitsProfKIV(secours);
  const std::vector<uint8_t> vide;
  // A null pointer and an empty vector must give the same fallback. The cast gives both list
  // elements one type, which the loop needs to deduce it.
  for (const std::vector<uint8_t>* autKiv :
       {static_cast<const std::vector<uint8_t>*>(nullptr), &vide}) {
    // Cleared on each pass, so the count of 1 below belongs to this case alone.
    Journal->Evenements.clear();
    const TypeDroitsProfil p = DroitsDeProfilProfesseur(autKiv, 0, 42);
    EXPECT_TRUE(p.Secours);
    EXPECT_EQ(p.Droits, secours);
    // Literal values pin the fallback itself, since secours comes from the initialiser and would
    // follow any change made there.
    EXPECT_EQ(p.Droits.Nombre1, 0);
    EXPECT_EQ(p.Droits.Nombre2, 1);
    ASSERT_EQ(Journal->Evenements.size(), 1u);
    // 42 is the teacher number passed above; the event text must carry it.
    EXPECT_NE(Journal->Evenements[0].find(u"42"), UString::npos);
  }
  // No table at all: the same.
  EXPECT_TRUE(DroitsProfilProfesseur(nullptr, nullptr, 42).Secours);
}

TEST_F(DroitsFonctionnelsTest, AUsersBaseUserTakesHisGroupOnTheDataServer) {
  const uint32_t modif = Groupe(u"Modif", GA_Modif, Plein(GA_Admin));
  const uint32_t consult = Groupe(u"Consult", GA_Consult, Plein(GA_Admin));
  struct TCas {
    const char* Nom;
    uint32_t Utilisateur;
    uint32_t Serveur;
    TypeDroitsKIV Attendu;
    bool EnConsultation;
  };
  const uint32_t spr = Base->Utilisateurs()->NumeroSuperviseur();
  // The supervisor in a consultation group keeps the administrator's rights.
  TypeAffectationUtilisateur a{0, Serveur, consult, spr, true};
  Base->Affectations()->CreerArticle(a);
  // The expected record is the administrator level plus the reserved rights, although the
  // supervisor is assigned to the consultation group.
  TypeDroitsKIV superviseur = Niveau(GA_Admin);
  AjouterDroitsReservesKIV(superviseur);
  // Empty braces expect a default record. User A has a group on Serveur but is looked up on
  // Serveur + 100, so that assignment must not count.
  const TCas cas[] = {
      {"modification group", Utilisateur(u"M", modif), Serveur,
       Relu(Plein(GA_Admin), GA_Modif, GA_Modif), false},
      {"consultation group", Utilisateur(u"C", consult), Serveur,
       Relu(Plein(GA_Admin), GA_Consult, GA_Consult), true},
      {"no group on the server", Utilisateur(u"N", 0), Serveur, {}, false},
      {"another data server", Utilisateur(u"A", modif), Serveur + 100, {}, false},
      {"the supervisor", spr, Serveur, superviseur, false},
      {"nobody", 0, Serveur, {}, false},
  };
  for (const TCas& c : cas) {
    const TypeDroitsProfil p = DroitsProfilUtilisateur(Base, c.Utilisateur, c.Serveur);
    EXPECT_EQ(p.Droits, c.Attendu) << c.Nom;
    EXPECT_EQ(p.ProfilEnConsultation, c.EnConsultation) << c.Nom;
  }
  // Without a base, even the supervisor gets a default record.
  EXPECT_EQ(DroitsProfilUtilisateur(nullptr, spr, Serveur).Droits, TypeDroitsKIV{});
}

TEST(DroitsEffectifs, EachConnectionNarrowsTheProfileRights) {
  const TypeDroitsKIV modif = Plein(GA_Modif);
  TypeDroitsKIV consultMonoposte = Masque(modif, GA_Consult);
  RestreindreDroitsParOptionsKIV(consultMonoposte, DroitsModeComplets());
  TypeDroitsKIV modeZero = Masque(modif, GA_Consult);
  RestreindreDroitsParOptionsKIV(modeZero, DroitsModeParDefaut());
  // If the two records gave the same rights, the access 0 case could not tell which one was
  // applied.
  ASSERT_NE(modeZero, consultMonoposte) << "the two single-user records differ";
  struct TCas {
    const char* Nom;
    bool Logue;
    TypeConnexionDroits Connexion;
    TypeDroitsKIV Attendu;
  };
  TypeConnexionDroits modification;
  modification.Statut = 0;
  TypeConnexionDroits consultation;
  consultation.Statut = 2;
  TypeConnexionDroits groupeConsult = consultation;
  // With this flag the expected rights stop at the GA_Consult mask; the single-user record is not
  // applied on top.
  groupeConsult.ProfilEnConsultation = true;
  TypeConnexionDroits acces0 = consultation;
  // Differs from consultation by this number alone, and the expected rights move from the
  // DroitsModeComplets record to the DroitsModeParDefaut one.
  acces0.NumeroAccesBaseConsult = 0;
  // In the server: the users base is the server's, no exclusive mode.
  TypeConnexionDroits serveurOption = modification;
  // On its own this option must leave modif unchanged; the user management rights go once
  // HorsServeur is also set.
  serveurOption.SansEnMonoposte = true;
  TypeDroitsKIV horsServeur = modif;
  RetirerDroitsGestionUtilisateursKIV(horsServeur, true);
  TypeConnexionDroits horsServeurOption = serveurOption;
  horsServeurOption.HorsServeur = true;
  const TCas cas[] = {
      {"not logged", false, modification, {}},
      {"modification", true, modification, modif},
      {"consultation group in consultation: the mask alone", true, groupeConsult,
       Masque(modif, GA_Consult)},
      {"modification group in consultation: mask and single-user record", true, consultation,
       consultMonoposte},
      {"access 0: the first default record", true, acces0, modeZero},
      {"the option has no effect in the server", true, serveurOption, modif},
      {"the option outside the server", true, horsServeurOption, horsServeur},
  };
  // Every case starts from the same modif rights, so a difference in the result comes from the
  // login state or the connection.
  for (const TCas& c : cas)
    EXPECT_EQ(DroitsEffectifs(modif, c.Logue, c.Connexion), c.Attendu) << c.Nom;
}

TEST(DroitsEffectifs, TheServersUsersBaseKeepsB146InConsultation) {
  TypeDroitsKIV profil;
  // A single right is set, so the outcome for bit 146 does not depend on the others.
  profil.Droits2.set(146);
  TypeConnexionDroits c;
  c.Statut = 2;
  EXPECT_TRUE(DroitsEffectifs(profil, true, c).Droits2.test(146));
  // Statut is still 2 here, so HorsServeur alone makes the right disappear.
  c.HorsServeur = true;
  EXPECT_FALSE(DroitsEffectifs(profil, true, c).Droits2.test(146));
}

}  // namespace droits_fonctionnels_kiv_test

}  // namespace tessaron
