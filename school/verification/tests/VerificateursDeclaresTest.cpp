// The declared verifiers of the reference-only tables, the establishments
// and the user copies: one table of broken records, each repaired by a
// correcting pass of the whole-base verifier as its declaration says.
#include <gtest/gtest.h>

#include <functional>

#include "database/BaseXiUTI.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/VerificateurBaseSco.h"
#include "school/verification/tests/GrilleEssai.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;
using essai_structure::TJournal;

// Inspectors: a fresh login noted in the journal.
class TInspecteursEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceInspecteurPedagogique {
 public:
  TS_CLASSE(TInspecteursEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceInspecteurPedagogique)
  using TDouble::TDouble;
  // A default login is created, then its number is written to the inspector's ENT field for
  // GAut_ENT and to the ordinary field for any other kind. The former number is overwritten; the
  // former login record is not touched.
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumero,
                                           const TypeGenreAuthentifiant& AGenre) override {
    J->Noter("Inspecteur.Authentifiant " + N(ANumero) + " " + std::to_string(int(AGenre)));
    TypeAuthentifiant a;
    B->XiAuthentifiant()->InitialiserArticle(&a);
    TypeInspecteurPedagogique i = B->XiInspecteurPedagogique()->Article(ANumero);
    (AGenre == GAut_ENT ? i.NumeroAuthentifiantENT : i.NumeroAuthentifiant) =
        B->XiAuthentifiant()->CreerArticle(a);
    B->XiInspecteurPedagogique()->Modifier(ANumero, i);
  }
};

// A users base in the service locator for the life of the object.
class TGestionUtilisateursEssai : public TObjetInterfacable,
                                  public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionUtilisateursEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  TGestionUtilisateursEssai() : TObjetInterfacable(true) {
    // The base is not reference counted: this raw pointer owns it, and the destructor must call
    // Detruire. GetBaseUtilisateurs lends the same pointer, valid only while this object lives.
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
  }
  ~TGestionUtilisateursEssai() override { Base->Detruire(); }
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// A test school with its grid completed and the inspector service replaced by the double, which
// works on the base and journal held by Ecole. What it notes is therefore read back through
// Ecole.Journal.
struct TEcoleVerifiee {
  TEcoleVerifiee() {
    CompleterGrilleEssai(B());
    essai_structure::InscrireDouble<IServiceInspecteurPedagogique, TInspecteursEssai>(
        &Ecole.Proxies, &*Ecole.Base, &Ecole.Journal);
  }
  TBaseXiSco* B() { return &*Ecole.Base; }
  // A correcting pass; its text.
  UString Corriger() {
    // A new verifier for each pass, so that a pass leaves nothing to the next but the state of the
    // base. With nothing to report the text is empty, which the tests compare with u"".
    IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(B(), false);
    IPtr<IErreur> r;
    v->Verifier(
        CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle), r);
    return TexteCompletErreur(r);
  }
  TEcoleEssai Ecole;
};

// The record is taken by value: whatever CreerArticle writes into it stays in this copy, and the
// inspector case can create two logins from the same variable.
template <class TX, class T>
uint32_t Creer(TX* ATable, T ARecord) {
  return ATable->CreerArticle(ARecord);
}

// A broken record made in the school; the check of its repair.
struct TCasReference {
  const char* Nom;
  // Breaks the school and returns the check to run after the correcting pass. The check may refer
  // to the school, so it must run before that school is destroyed; record numbers are captured by
  // value because the locals of Preparer are gone by then.
  std::function<std::function<void()>(TEcoleVerifiee& AEcole)> Preparer;
};

void CasSupprime(TXiClientServeur_* ATable, uint32_t n) {
  EXPECT_FALSE(ATable->ArticleExiste(n));
}

const TCasReference KCas[] = {
    {"sous-matière sans matière: supprimée",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TypeMatiere m;
       e.B()->XiMatiere()->ValeursParDefaut(m);
       TypeSousMatiere s;
       s.Libelle = u"S";
       s.NumeroMatiereMere = Creer(e.B()->XiMatiere(), m);
       const uint32_t n = Creer(e.B()->XiSousMatiere(), s);
       // The parent goes after the sub-subject is stored, leaving a number that leads nowhere.
       // Here the whole record must go, where the next case only clears a field.
       e.B()->XiMatiere()->DoSupprimer(s.NumeroMatiereMere);
       return [&e, n] { CasSupprime(e.B()->XiSousMatiere(), n); };
     }},
    {"modalité sans modalité nationale: champ à 0",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TypeModaliteGEP g;
       TypeModalite o;
       e.B()->XiModalite()->ValeursParDefaut(o);
       o.Code = u"M1";
       o.NumeroModaliteGEP = Creer(e.B()->XiModaliteGEP(), g);
       const uint32_t n = Creer(e.B()->XiModalite(), o);
       e.B()->XiModaliteGEP()->DoSupprimer(o.NumeroModaliteGEP);
       return [&e, n] { EXPECT_EQ(e.B()->XiModalite()->Article(n).NumeroModaliteGEP, 0u); };
     }},
    {"détachement sans matière: la matière réservée",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TypeMatiere m;
       e.B()->XiMatiere()->ValeursParDefaut(m);
       // The repair falls back on the reserved subject, so one must exist before the pass. It is
       // made only when the base has none. The detachment gets a second subject, whose deletion
       // leaves the reserved one in place.
       if (e.B()->XiMatiere()->NumeroMatiereVide() == 0)
         e.B()->XiMatiere()->SetNumeroMatiereVide(Creer(e.B()->XiMatiere(), m));
       m.Libelle = u"Autre";
       TypeDetachementCDT d;
       d.NumeroMatiere = Creer(e.B()->XiMatiere(), m);
       const uint32_t n = Creer(e.B()->XiDetachementCDT(), d);
       e.B()->XiMatiere()->DoSupprimer(d.NumeroMatiere);
       return [&e, n] {
         ASSERT_TRUE(e.B()->XiDetachementCDT()->ArticleExiste(n));
         EXPECT_EQ(e.B()->XiDetachementCDT()->Article(n).NumeroMatiere,
                   e.B()->XiMatiere()->NumeroMatiereVide());
       };
     }},
    {"maquette sans en-tête: l'en-tête principal",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TypeEntete h;
       e.B()->XiEntete()->ValeursParDefaut(h);
       h.Libelle = u"H2";
       TypeMaquetteReleve m;
       e.B()->XiMaquetteReleve()->ValeursParDefaut(m);
       m.OrigineCreation = OCMR_Utilisateur;
       m.Libelle = u"Maquette 2";
       // A second header, so that its deletion below leaves the default one, on which the maquette
       // must fall back.
       m.NumeroEntete = Creer(e.B()->XiEntete(), h);
       const uint32_t n = Creer(e.B()->XiMaquetteReleve(), m);
       e.B()->XiEntete()->DoSupprimer(m.NumeroEntete);
       return [&e, n] {
         EXPECT_EQ(e.B()->XiMaquetteReleve()->Article(n).NumeroEntete,
                   e.B()->XiEntete()->NumeroEnteteParDefaut());
       };
     }},
    {"établissement de la base sans établissement: un nouveau, vide",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TXiEtablissementBase* t = e.B()->XiEtablissementBase();
       const uint32_t n = t->GetNumeroEtablissementPrincipal();
       TypeEtablissementBase r = t->Article(n);
       TypeEtablissement a;
       r.NumeroEtablissement = Creer(e.B()->XiEtablissement(), a);
       t->Modifier(n, r);
       e.B()->XiEtablissement()->DoSupprimer(r.NumeroEtablissement);
       return [&e, t, n] {
         // Read again after the repair, because the record must now point to another
         // establishment, created empty during the pass.
         const uint32_t LNouveau = t->Article(n).NumeroEtablissement;
         ASSERT_TRUE(e.B()->XiEtablissement()->ArticleExiste(LNouveau));
         EXPECT_EQ(e.B()->XiEtablissement()->Article(LNouveau).Nom, u"");
       };
     }},
    {"un seul établissement, secondaire: promu principal",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TXiEtablissementBase* t = e.B()->XiEtablissementBase();
       const uint32_t n = t->GetNumeroEtablissementPrincipal();
       TypeEtablissementBase r = t->Article(n);
       // With one establishment the choice is plain and the verifier promotes it;
       // DeuxSecondairesSignalesUneFois covers the case where two could be chosen.
       r.Rang = Et_Secondaire;
       t->Modifier(n, r);
       return [t, n] { EXPECT_EQ(t->GetNumeroEtablissementPrincipal(), n); };
     }},
    {"inspecteur dont le login ENT est perdu: un nouveau login ENT",
     [](TEcoleVerifiee& e) -> std::function<void()> {
       TypeAuthentifiant a;
       e.B()->XiAuthentifiant()->InitialiserArticle(&a);
       TypeInspecteurPedagogique i;
       i.Nom = u"Inspecteur";
       i.NumeroAuthentifiant = Creer(e.B()->XiAuthentifiant(), a);
       i.NumeroAuthentifiantENT = Creer(e.B()->XiAuthentifiant(), a);
       const uint32_t n = Creer(e.B()->XiInspecteurPedagogique(), i);
       e.B()->XiAuthentifiant()->DoSupprimer(i.NumeroAuthentifiantENT);
       return [&e, n] {
         // The whole list is compared, so the repair must have asked once, for the ENT kind. A new
         // ordinary login would add an entry and fail the test.
         EXPECT_EQ(e.Ecole.Journal.De("Inspecteur."),
                   (std::vector<std::string>{"Inspecteur.Authentifiant " + std::to_string(n) + " " +
                                             std::to_string(int(GAut_ENT))}));
       };
     }},
};

class ReferencesReparees : public ::testing::TestWithParam<TCasReference> {};

TEST_P(ReferencesReparees, ReferenceCasseeReparee) {
  // The order matters: the first pass must be silent before the record is broken, or the text of
  // the next one could come from the school itself. The check returned by Preparer holds only once
  // that next pass has made the repair.
  TEcoleVerifiee e;
  ASSERT_EQ(e.Corriger(), u"") << "the school starts clean";
  const std::function<void()> LVerifier = GetParam().Preparer(e);
  const UString r = e.Corriger();
  EXPECT_NE(r, u"");
  LVerifier();
  // A second pass finds nothing left.
  EXPECT_EQ(e.Corriger(), u"");
}

// Names are built from the index, Cas0 being the first entry of KCas, since gtest takes only ASCII
// letters, digits and underscores here and the French titles have spaces and accents. A case
// inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Cas, ReferencesReparees, ::testing::ValuesIn(KCas),
                         [](const auto& i) { return "Cas" + std::to_string(i.index); });

// Two secondary establishments: reported, not corrected, one attempt each.
TEST(VerificateurEtablissementBase, DeuxSecondairesSignalesUneFois) {
  TEcoleVerifiee e;
  TXiEtablissementBase* t = e.B()->XiEtablissementBase();
  const uint32_t n = t->GetNumeroEtablissementPrincipal();
  TypeEtablissementBase r = t->Article(n);
  r.Rang = Et_Secondaire;
  t->Modifier(n, r);
  // r is still a copy of record n, so its Ident is cleared before it serves for a new record.
  r.Ident = 0;
  const uint32_t m = t->CreerArticle(r);
  const UString LTexte = e.Corriger();
  // 0 means no main establishment: with two candidates the verifier picks neither.
  EXPECT_EQ(t->GetNumeroEtablissementPrincipal(), 0u);
  EXPECT_EQ(t->Article(m).Rang, Et_Secondaire);
  size_t LFois = 0;
  // The search restarts one character after the last hit, so each occurrence is counted. Two
  // establishments with one report each give 2; a repeated attempt would give more.
  for (size_t p = LTexte.find(u"Aucun établissement principal"); p != UString::npos;
       p = LTexte.find(u"Aucun établissement principal", p + 1))
    ++LFois;
  EXPECT_EQ(LFois, 2u) << VersUtf8(LTexte);
  EXPECT_EQ(LTexte.find(u"Promotion"), UString::npos);
}

// The tie of a new establishment refused: no new establishment stays.
class TEtablissementsEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceEtablissement {
 public:
  TS_CLASSE(TEtablissementsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceEtablissement)
  using TDouble::TDouble;
  // Makes an empty establishment whatever the name given, and notes nothing, so that the journal
  // holds the call to ModifierEtablissement alone.
  void Creer(const UString&, const UString&, const TypeUtilisationsEtablissement&,
             uint32_t& ANumeroCree) override {
    TypeEtablissement e;
    ANumeroCree = B->XiEtablissement()->CreerArticle(e);
  }
};
class TEtablissementsBaseEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServiceEtablissementBase {
 public:
  TS_CLASSE(TEtablissementsBaseEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceEtablissementBase)
  using TDouble::TDouble;
  void ModifierEtablissement(uint32_t, uint32_t) override { J->Noter("ModifierEtablissement"); }
};

TEST(CorrecteurEtablissementDEtablissementBase, LienRefuseNeLaisseRien) {
  TBaseGrilleEssai b;
  TListeProxiesServicesInvocables LProxies;
  TJournal LJournal;
  LJournal.Echecs.insert("ModifierEtablissement");
  TSetupBaseXi::SetListeProxies(&*b, &LProxies);
  essai_structure::InscrireDouble<IServiceEtablissement, TEtablissementsEssai>(&LProxies, &*b,
                                                                               &LJournal);
  essai_structure::InscrireDouble<IServiceEtablissementBase, TEtablissementsBaseEssai>(
      &LProxies, &*b, &LJournal);
  TypeEntete h;
  b->XiEntete()->ValeursParDefaut(h);
  TypeEtablissement a;
  TypeEtablissementBase r;
  b->XiEtablissementBase()->ValeursParDefaut(r);
  r.NumeroEnteteParDefaut = b->XiEntete()->CreerArticle(h);
  r.NumeroEtablissement = b->XiEtablissement()->CreerArticle(a);
  const uint32_t n = b->XiEtablissementBase()->CreerArticle(r);
  b->XiEtablissement()->DoSupprimer(r.NumeroEtablissement);
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(&*b, false);
  IPtr<IErreur> e;
  v->Verifier(CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
              e);
  const UString t = TexteCompletErreur(e);
  EXPECT_NE(t.find(u"Modification article impossible (Table TXiEtablissementBase ArticleNumero " +
                   U(std::to_string(n)) + u")"),
            UString::npos)
      << VersUtf8(t);
  EXPECT_EQ(LJournal.Appels, std::vector<std::string>{"ModifierEtablissement"});
  // The establishment of the setup was deleted above, so 0 means that the one created by the
  // repair was taken back when the tie was refused.
  EXPECT_EQ(b->XiEtablissement()->NbArticles(), 0);
  // Locals die in reverse order, the journal and the proxies before the base. The base must let go
  // of the list first, and the doubles, which were given the journal's address, are dropped while
  // it still exists.
  TSetupBaseXi::SetListeProxies(&*b, nullptr);
  LProxies.Vider();
}

// --- User copies, against a users base.

class VerificateurCopieUtilisateur : public ::testing::Test {
 protected:
  VerificateurCopieUtilisateur() : Gestion(Nouveau<TGestionUtilisateursEssai>()) {
    FInscription.Ajouter(IGestionBaseUtilisateurs::IID, IPtr<IInterface>(Gestion.get()));
  }
  TBaseXiUTI* U() { return Gestion->Base; }
  uint32_t Groupe(const char16_t* ANom) {
    TypeGroupeUtilisateurs g;
    g.Nom = ANom;
    return U()->Groupes()->CreerArticle(g);
  }
  // AOriginal is a number in the users base, while the number returned belongs to the school base.
  // The two must not be mixed: Copie takes one of each.
  uint32_t CopieGroupe(uint32_t AOriginal, const char16_t* ANom) {
    TypeCopieGroupeUtilisateur c;
    c.NumeroOriginal = AOriginal;
    c.Nom = ANom;
    return E.B()->XiCopieGroupeUtilisateur()->CreerArticle(c);
  }
  uint32_t Copie(uint32_t AOriginal, const char16_t* ANom, const char16_t* APrenom,
                 uint32_t AGroupe = 0) {
    TypeCopieUtilisateur c;
    c.NumeroOriginal = AOriginal;
    c.Nom = ANom;
    c.Prenom = APrenom;
    c.NumeroCopieGroupe = AGroupe;
    return E.B()->XiCopieUtilisateur()->CreerArticle(c);
  }
  TXiCopieUtilisateur* Copies() { return E.B()->XiCopieUtilisateur(); }
  // Members are destroyed in reverse order, the school first, then the registration, then this
  // reference, so the users base outlasts the school checked against it.
  IPtr<TGestionUtilisateursEssai> Gestion;
  TInscriptionExtensions FInscription;
  TEcoleVerifiee E;
};

TEST_F(VerificateurCopieUtilisateur, CopiesRemisesAuxUtilisateurs) {
  const uint32_t g1 = Groupe(u"G1");
  const uint32_t g2 = Groupe(u"G2");
  TypeUtilisateur u;
  U()->Utilisateurs()->ValeursParDefaut(u);
  u.LoginUtilisateur.SetEnClair(u"jdupont");
  u.Nom = u"Dupont";
  u.Prenom = u"Jean";
  const uint32_t LUtilisateur = U()->Utilisateurs()->CreerArticle(u);
  // The one data server of the users base is the current one.
  TypeServeurDonnees d;
  d.GUID = u"{S}";
  d.NomSysteme = u"S";
  const uint32_t LServeur = U()->ServeursDonnees()->CreerArticle(d);
  TypeAffectationUtilisateur a;
  // The user's group comes from this assignment: it says g2, while the copy below still says c1.
  // The repair must translate g2 into c2, the school's copy of that group.
  a.NumeroServeurDonnees = LServeur;
  a.NumeroUtilisateur = LUtilisateur;
  a.NumeroGroupeUtilisateurs = g2;
  U()->Affectations()->CreerArticle(a);
  const uint32_t c1 = CopieGroupe(g1, u"G1");
  const uint32_t c2 = CopieGroupe(g2, u"ancien nom");
  const uint32_t LVide = Copie(0, u"", u"");
  // Name, first name and group all differ from the user's, so each must be rewritten: the empty
  // name becomes Dupont and Paul becomes Jean.
  const uint32_t LSansNom = Copie(LUtilisateur, u"", u"Paul", c1);
  // With a single user created, adding 100 gives a number no user has. The link goes to 0 but the
  // copy stays, having a name of its own, unlike LVide.
  const uint32_t LPerdu = Copie(LUtilisateur + 100, u"Perdu", u"");

  const UString r = E.Corriger();
  EXPECT_NE(r, u"");
  EXPECT_FALSE(Copies()->ArticleExiste(LVide));
  ASSERT_TRUE(Copies()->ArticleExiste(LSansNom));
  EXPECT_EQ(Copies()->Article(LSansNom).Nom, u"Dupont");
  EXPECT_EQ(Copies()->Article(LSansNom).Prenom, u"Jean");
  // The user moved to G2 on the current data server.
  EXPECT_EQ(Copies()->Article(LSansNom).NumeroCopieGroupe, c2);
  EXPECT_EQ(Copies()->Article(LPerdu).NumeroOriginal, 0u);
  EXPECT_EQ(E.B()->XiCopieGroupeUtilisateur()->Article(c2).Nom, u"G2");
  EXPECT_EQ(E.Corriger(), u"");
}

// Without a users base nothing is judged but the empty names.
TEST(VerificateurCopieUtilisateurSansBase, CopiesLieesLaisseesTelles) {
  TEcoleVerifiee e;
  TypeCopieUtilisateur c;
  // No users base is registered in this test, so whether user 12 exists cannot be told and the
  // link must stay; with one, an unknown number is set to 0, as for LPerdu.
  c.NumeroOriginal = 12;
  c.Nom = u"Nom";
  const uint32_t n = e.B()->XiCopieUtilisateur()->CreerArticle(c);
  EXPECT_EQ(e.Corriger(), u"");
  EXPECT_EQ(e.B()->XiCopieUtilisateur()->Article(n).NumeroOriginal, 12u);
}

}  // namespace
}  // namespace tessaron
