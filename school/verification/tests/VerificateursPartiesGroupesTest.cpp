// The class-part and group verifiers whose repairs go through several
// structure services: the links of a GAEV part, over a class with a GAEV
// partition and another one; the groups' contract against their classes'
// divisions, the timetable-made flag in the school-life product, GAEV
// groups mixing kinds. The services are recording doubles that write the
// tables as the real ones would. A call named in the journal's failures
// raises; "<name>.Sourd" makes a call change nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace essai_parties_groupes_verifies {

using essai_structure::TDouble;
using essai_structure::TJournal;

std::string Nu(uint32_t n) {
  return std::to_string(n);
}

class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // The lock has no effect here beyond its two journal entries, which VerrousEquilibres later
  // counts against each other.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  uint32_t ModifierRessourceSubstitut(uint32_t c, const TypeGenreRessource&, uint32_t r, uint32_t,
                                      uint32_t, const TypeDomaine&, const TypeDomaine&, uint32_t,
                                      uint32_t, const TypeForcageSubstitut&,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    // Course and resource are the only arguments noted; domains and forcing options leave no
    // trace, so no test here can depend on them.
    J->Noter("Substitut.ModifierRessource " + N(c) + " " + N(r));
    return 0;
  }
};

class TCoursEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // Needs at least one course and one resource, as the first of each is read without a check. The
  // size of the replacement list is noted too: "par 0" tells that the resource was taken out with
  // nothing put in its place.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> c,
                                       const TypeGenreRessource&, const std::vector<uint32_t>& r,
                                       const std::vector<uint32_t>& a,
                                       const TypeDomaineHebdomadaire&,
                                       const TypeOptionsModifRessource&) override {
    J->Noter("Cours.ModifierRessources " + N(c[0]) + " " + N(r[0]) + " par " +
             N(uint32_t(a.size())));
    return {};
  }
};

// The component's row deleted, unless "GestionGroupe.Sourd".
class TGestionGroupeEssai : public TDouble, public virtual IServiceGestionGroupe {
 public:
  TS_CLASSE(TGestionGroupeEssai, TDouble)
  TS_INTERFACES(IServiceGestionGroupe)
  using TDouble::TDouble;
  // This class derives from the interface itself, not from a TNonApplicable base, so the two
  // additions have to be written out. They do nothing and are not noted in the journal.
  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet&, const TypeDateEffet&, uint32_t,
                                        uint32_t, const TypeGenreRessource&, bool, bool) override {
    return 0;
  }
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t, const TypeDomaine&,
                                                           uint32_t) override {
    return 0;
  }
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet&, uint32_t g, uint32_t c,
                                          const TypeGenreRessource& k, bool v, bool n, bool e,
                                          bool s, bool m) override {
    // The suffix sums up five flags: " forcé" appears when the last four are all true, and " vide"
    // when the first one is. An entry ending in the component's number and " forcé" therefore also
    // proves that v was false.
    J->Noter("GestionGroupe.Supprimer " + N(g) + " " + N(c) + (v ? " vide" : "") +
             (n && e && s && m ? " forcé" : ""));
    // The call has been noted by now, but the component stays, which leaves the group at fault for
    // the verifier's next attempt.
    if (J->Echecs.contains("GestionGroupe.Sourd")) return 0;
    // The kind is compared along with the number, since a class and a part come from different
    // tables and may bear the same number.
    TXiRelationGroupeComposante* t = B->XiRelationGroupeComposante();
    for (uint32_t x : t->GetNumerosArticles())
      if (t->Article(x).NumeroGroupe == g && t->Article(x).NumeroComposante == c &&
          t->Article(x).GenreComposante == k)
        t->DoSupprimer(x);
    return 0;
  }
};

// Links written in both directions, as the service keeps them.
class TGestionPartiesEssai : public TDouble, public TNonApplicable_IServiceGestionParties {
 public:
  TS_CLASSE(TGestionPartiesEssai, TDouble)
  TS_INTERFACES(IServiceGestionParties)
  using TDouble::TDouble;
  // Brings both directions to the same state. If only A1 to B1 exists and is optional, the first
  // turn makes that row mandatory and the second turn creates B1 to A1.
  void LierLesParties(uint32_t a, uint32_t b, bool o, bool f) override {
    J->Noter("Parties.Lier " + N(a) + " " + N(b) + (o ? " obligatoire" : "") + (f ? " forcé" : ""));
    if (J->Echecs.contains("Parties.Sourd")) return;
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      TXiRelationPartiesDeClasse* t = B->XiRelationPartiesDeClasse();
      TypeRelationPartiesDeClasse r;
      if (const uint32_t n = t->ChercherRelationParties(x, y); n != 0) {
        // Starting from the stored row keeps its other fields; the continue below then avoids a
        // second row for the same direction.
        r = t->Article(n);
        r.Obligatoire = o;
        t->Modifier(n, r);
        continue;
      }
      r.NumeroPartie1 = x;
      r.NumeroPartie2 = y;
      r.Obligatoire = o;
      t->CreerArticle(r);
    }
  }
  void DelierLesParties(uint32_t a, uint32_t b) override {
    J->Noter("Parties.Delier " + N(a) + " " + N(b));
    if (J->Echecs.contains("Parties.Sourd")) return;
    TXiRelationPartiesDeClasse* t = B->XiRelationPartiesDeClasse();
    // Both numbers are looked up before either row is deleted. A direction that does not exist
    // gives 0 and is skipped, so a link written one way only can be undone as well.
    for (uint32_t n : {t->ChercherRelationParties(a, b), t->ChercherRelationParties(b, a)})
      if (n != 0) t->DoSupprimer(n);
  }
};

class TPartiesEssai : public TDouble, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesEssai, TDouble)
  TS_INTERFACES(IServicePartieDeClasse)
  using TDouble::TDouble;
  void Supprimer(uint32_t n, const TypesForcageDonneesBloquantesSR& f,
                 const TypeEnsembleStatut&) override {
    // The first byte of the forcing set is noted as a plain number, which lets a test check
    // exactly what was forced.
    J->Noter("Partie.Supprimer " + N(n) + " " + N(f.Octets()[0]));
    B->XiPartieDeClasse()->DoSupprimer(n);
  }
};

class TGroupesEssai : public TDouble, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesEssai, TDouble)
  TS_INTERFACES(IServiceGroupe)
  using TDouble::TDouble;
  void ModifierCreeDansKIV(uint32_t n, bool k) override {
    J->Noter("Groupe.ModifierCreeDansKIV " + N(n) + (k ? " oui" : " non"));
    // Tested after the entry is noted: a deaf service still shows that it was called, while the
    // flag keeps its old value.
    if (J->Echecs.contains("Groupe.Sourd")) return;
    TypeGroupe g = B->XiGroupe()->Article(n);
    g.CreeDansKIV = k;
    B->XiGroupe()->Modifier(n, g);
  }
  void ModifierGenreNotation(uint32_t n, const TypeGenreNotation& a) override {
    J->Noter("Groupe.ModifierGenreNotation " + N(n));
    TypeGroupe g = B->XiGroupe()->Article(n);
    g.GenreNotation = a;
    B->XiGroupe()->Modifier(n, g);
  }
};

// The running application as the service locator tells it.
class TApplicationEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TApplicationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TApplicationEssai(TypeProduitCorvalis AProduit)
      : TObjetInterfacable(true), FProduit(AProduit) {}
  // Name and product number both come from the product given to the constructor, so the two
  // answers cannot disagree.
  UString GetNomProduit() override { return NomDuProduit(FProduit); }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  uint8_t GetProduit() override { return FProduit; }

 private:
  TypeProduitCorvalis FProduit;
};

// A class 6A with a GAEV partition (parts A1, A2) and another partition
// (parts B1, B2).
class VerificateursPartiesGroupes : public ::testing::Test {
 protected:
  VerificateursPartiesGroupes() {
    // The base must know the list of proxies before a pass asks for a service; the doubles are
    // then entered in that same list.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Inscrire<IServiceSubstitut, TSubstitutsEssai>();
    Inscrire<IServiceGestionParties, TGestionPartiesEssai>();
    Inscrire<IServicePartieDeClasse, TPartiesEssai>();
    Inscrire<IServiceGroupe, TGroupesEssai>();
    Inscrire<IServiceCours, TCoursEssai>();
    Inscrire<IServiceGestionGroupe, TGestionGroupeEssai>();
    essai_structure::PreparerContratParDefaut(&*Base, Refs);
    TypeClasse k;
    B()->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"6A";
    // The class comes first because Partition and Partie read C, and the partitions come before
    // the parts, which need their numbers.
    C = Refs.Creer(B()->XiClasse(), k);
    const uint32_t LGaev = Partition(u"GAEV", true);
    const uint32_t LAutre = Partition(u"Langues", false);
    A1 = Partie(LGaev, u"A1");
    A2 = Partie(LGaev, u"A2");
    B1 = Partie(LAutre, u"B1");
    B2 = Partie(LAutre, u"B2");
  }
  // The doubles were given pointers to the base and to the journal, so they are let go while both
  // still exist. The base is detached first, so that it does not keep the address of a list about
  // to be destroyed.
  ~VerificateursPartiesGroupes() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  template <class I, class S>
  void Inscrire() {
    essai_structure::InscrireDouble<I, S>(&Proxies, &*Base, &Journal);
  }
  TBaseXiSco* B() { return &*Base; }

  uint32_t Partition(const char16_t* ANom, bool AGaev) {
    TypePartition p;
    B()->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = C;
    p.Gaev = AGaev;
    return Refs.Creer(B()->XiPartition(), p);
  }
  uint32_t Partie(uint32_t APartition, const char16_t* ANom) {
    TypePartieDeClasse p;
    B()->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = C;
    p.NumeroPartition = APartition;
    return Refs.Creer(B()->XiPartieDeClasse(), p);
  }
  // One direction only: the verifier of links makes the other.
  void Lien(uint32_t a, uint32_t b, bool AObligatoire) {
    TypeRelationPartiesDeClasse r;
    r.NumeroPartie1 = a;
    r.NumeroPartie2 = b;
    r.Obligatoire = AObligatoire;
    // Written straight to the table, so setting up a link leaves no entry in the journal.
    B()->XiRelationPartiesDeClasse()->CreerArticle(r);
  }
  // Every part of 6A linked as the GAEV partition asks.
  void LiensCorrects() {
    // Two parts by two parts in both directions makes eight mandatory rows. A1 and A2 stay
    // unlinked, as sisters of a GAEV partition must be.
    for (uint32_t a : {A1, A2})
      for (uint32_t b : {B1, B2}) {
        Lien(a, b, true);
        Lien(b, a, true);
      }
  }
  // Creates the group first, since the component rows need its number. When no contract is given,
  // 0 replaces the default value before the row is created.
  uint32_t Groupe(const UString& ANom,
                  std::initializer_list<TypeGenreRessourceEtNumero> AComposantes,
                  uint32_t AContrat = 0) {
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    // Both names are the same, so a report can be matched whichever of the two it prints.
    g.NomKIV = g.NomMALVERO = ANom;
    g.NumeroContrat = AContrat;
    const uint32_t n = Refs.Creer(B()->XiGroupe(), g);
    for (const TypeGenreRessourceEtNumero& c : AComposantes) {
      TypeRelationGroupeComposante r;
      B()->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.GenreComposante = c.Genre;
      r.NumeroComposante = c.Numero;
      Refs.Creer(B()->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  static TypeGenreRessourceEtNumero Cl(uint32_t n) { return {TypeGenreRessource::Classe, n}; }
  static TypeGenreRessourceEtNumero Pa(uint32_t n) {
    return {TypeGenreRessource::PartieDivision, n};
  }
  // Looks at the direction from a to b alone. A link that does not exist gives false for either
  // value of AObligatoire, so false does not tell an absent link from one of the other kind.
  bool Lie(uint32_t a, uint32_t b, bool AObligatoire) {
    const uint32_t n = B()->XiRelationPartiesDeClasse()->ChercherRelationParties(a, b);
    return n != 0 && B()->XiRelationPartiesDeClasse()->Article(n).Obligatoire == AObligatoire;
  }

  UString Passe(const char16_t* AVerificateur, bool ACorriger = true) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    // An unknown name has already failed the test by now; returning early keeps the null
    // declaration from being read.
    if (!d) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    // Both kinds of pass are explicit and manual; the correction bit is the one difference between
    // repairing and merely reporting.
    const uint8_t o = (ACorriger ? COptVerifCorriger : 0) | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(o), nullptr));
  }
  // The lock of the cancellations' update, taken and put back in pairs.
  void VerrousEquilibres() {
    EXPECT_EQ(Journal.De("Substitut.Verrouiller").size(),
              Journal.De("Substitut.Deverrouiller").size());
    // Without this line a repair that takes no lock at all would pass, with zero on both sides.
    EXPECT_FALSE(Journal.De("Substitut.Verrouiller").empty());
  }

  // Members are destroyed in reverse order, the journal first and the base last, which is why the
  // destructor empties the proxies itself instead of leaving it to them.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  uint32_t C = 0, A1 = 0, A2 = 0, B1 = 0, B2 = 0;
};

bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

// --- The links of a GAEV part.

TEST_F(VerificateursPartiesGroupes, LiensGaevCorrectsRienASignaler) {
  LiensCorrects();
  EXPECT_EQ(Passe(u"TVerificateurPartieDeClasse"), u"");
  // The pass was allowed to correct, so an empty journal shows that correct links are left alone,
  // lock included.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

// A1 linked to its sister, optionally to B1, not to B2: three lines, the
// sister first; the repair links B1 and B2 as mandatory, unlinks the
// sister, under the lock, and the part then passes.
TEST_F(VerificateursPartiesGroupes, LiensGaevReparesSousVerrou) {
  LiensCorrects();
  // Removes the rows of A1 in both directions; the four rows between A2 and the B parts stay
  // correct, so the faults reported below come from A1.
  for (uint32_t n : B()->XiRelationPartiesDeClasse()->GetNumerosArticles()) {
    const TypeRelationPartiesDeClasse& r = B()->XiRelationPartiesDeClasse()->Article(n);
    if (r.NumeroPartie1 == A1 || r.NumeroPartie2 == A1)
      B()->XiRelationPartiesDeClasse()->DoSupprimer(n);
  }
  Lien(A1, A2, true);
  Lien(A1, B1, false);
  // Checks first without correcting, so that the full wording can be compared while the three
  // faults are still there.
  const UString LSignale = Passe(u"TVerificateurPartieDeClasse", false);
  // One search for the joined text proves the order of the lines as well as their presence.
  EXPECT_TRUE(Contient(
      LSignale,
      u"Les parties A1 et A2 sont liées alors qu'elles appartiennent à la même partition GAEV.\r\n"
      u"La partie GAEV A1 n'est pas liée à la partie B2 qui n'apartient pas à la même "
      u"partition.\r\n"
      u"La partie GAEV A1 est liée à la partie B1 qui n'apartient pas à la même partition, mais "
      u"ce lien n'est pas obligatoire."))
      << VersUtf8(LSignale);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});

  const UString t = Passe(u"TVerificateurPartieDeClasse");
  EXPECT_TRUE(Contient(t, u"Correction des liens de parties pour la partie GAEVA1")) << VersUtf8(t);
  // The repair does not follow the order of the report: the absent link to B2 is made first, then
  // the optional one to B1 becomes mandatory, and the sister is unlinked last.
  EXPECT_EQ(
      Journal.De("Parties."),
      (std::vector<std::string>{"Parties.Lier " + Nu(A1) + " " + Nu(B2) + " obligatoire forcé",
                                "Parties.Lier " + Nu(A1) + " " + Nu(B1) + " obligatoire forcé",
                                "Parties.Delier " + Nu(A1) + " " + Nu(A2)}));
  // The lock has to come before the first change to a link, not just somewhere in the pass.
  EXPECT_EQ(Journal.Appels.front(), "Substitut.Verrouiller");
  VerrousEquilibres();
  EXPECT_TRUE(Lie(A1, B1, true));
  EXPECT_TRUE(Lie(A1, B2, true));
  EXPECT_EQ(B()->XiRelationPartiesDeClasse()->ChercherRelationParties(A1, A2), 0u);
  // Once its links can be repaired, the part itself must be kept.
  EXPECT_TRUE(B()->XiPartieDeClasse()->ArticleExiste(A1));
  EXPECT_EQ(Passe(u"TVerificateurPartieDeClasse"), u"");
}

// A service that leaves the links as they were: the part goes at the
// second attempt, every blocking kind forced; a refusal that raises is
// reported and the lock still put back.
TEST_F(VerificateursPartiesGroupes, LiensGaevToujoursFauxSupprimeOuRefusSignale) {
  LiensCorrects();
  for (const bool LRefus : {false, true}) {
    SCOPED_TRACE(LRefus ? "refused" : "left as it was");
    // Assigned in place, because the doubles hold this journal's address. It also clears the
    // failures set in the previous turn.
    Journal = {};
    // The first turn ends with A1 deleted, so the refusal is tried on A2.
    const uint32_t LPartie = LRefus ? A2 : A1;
    // Only the row from the part to B1 goes; the opposite row stays. That one gap is the fault to
    // repair.
    for (uint32_t n : B()->XiRelationPartiesDeClasse()->GetNumerosArticles())
      if (B()->XiRelationPartiesDeClasse()->Article(n).NumeroPartie1 == LPartie &&
          B()->XiRelationPartiesDeClasse()->Article(n).NumeroPartie2 == B1)
        B()->XiRelationPartiesDeClasse()->DoSupprimer(n);
    // The key for a refusal is the full text of one call, so that call alone raises. It must match
    // what LierLesParties notes, suffixes included.
    Journal.Echecs.insert(LRefus
                              ? "Parties.Lier " + Nu(LPartie) + " " + Nu(B1) + " obligatoire forcé"
                              : std::string("Parties.Sourd"));
    const UString t = Passe(u"TVerificateurPartieDeClasse");
    // Checked before the two outcomes part, as the lock must be released after an exception just
    // as after a deletion.
    VerrousEquilibres();
    if (LRefus) {
      EXPECT_TRUE(Contient(t, u"EXCEPTION SUR CORRECTION")) << VersUtf8(t);
      EXPECT_TRUE(B()->XiPartieDeClasse()->ArticleExiste(LPartie));
      // A repair that raised must not lead on to the deletion of the part.
      EXPECT_EQ(Journal.De("Partie.Supprimer"), std::vector<std::string>{});
    } else {
      EXPECT_TRUE(Contient(t, u"Suppression de la PartieDeClasse numéro " + U(Nu(LPartie))))
          << VersUtf8(t);
      // 127 is a byte with its seven low bits set: the forcing set as the double noted it.
      EXPECT_EQ(Journal.De("Partie.Supprimer"),
                std::vector<std::string>{"Partie.Supprimer " + Nu(LPartie) + " 127"});
      EXPECT_FALSE(B()->XiPartieDeClasse()->ArticleExiste(LPartie));
    }
  }
}

// --- Groups.

// The contract a group must bear, from its classes' national divisions:
// theirs when they share one; nothing asked when they do not, when a class
// has no division or the group no class; another real contract allowed
// against the derogatory one ("3").
TEST_F(VerificateursPartiesGroupes, ContratDuGroupeSelonLesDivisionsDeSesClasses) {
  // Groups that start on D stand for those whose contract nobody has chosen yet.
  const uint32_t D = B()->XiContrat()->NumeroContratParDefaut();
  auto Contrat = [&](const char16_t* ACode) {
    TypeContrat c;
    B()->XiContrat()->ValeursParDefaut(c);
    c.Code = ACode;
    return Refs.Creer(B()->XiContrat(), c);
  };
  const uint32_t K1 = Contrat(u"1"), K3 = Contrat(u"3");
  int LNoms = 0;
  // Passing 0 makes a class without a division. The counter gives the names C1, C2 and so on, and
  // a division takes the name of its class.
  auto Classe = [&](uint32_t AContratDivision) {
    TypeClasse k;
    B()->XiClasse()->ValeursParDefaut(k);
    k.Nom = U("C" + std::to_string(++LNoms));
    if (AContratDivision != 0) {
      TypeDivisionGEP d;
      B()->XiDivisionGEP()->ValeursParDefaut(d);
      d.Nom = k.Nom;
      d.NumeroContrat = AContratDivision;
      k.NumeroDivisionGEP = Refs.Creer(B()->XiDivisionGEP(), d);
    }
    return Refs.Creer(B()->XiClasse(), k);
  };
  const uint32_t c1 = Classe(K1), c2 = Classe(K1), c3 = Classe(K3), c4 = Classe(0);
  struct TCas {
    const char* Nom;
    std::initializer_list<TypeGenreRessourceEtNumero> Classes;
    uint32_t Contrat;
    uint32_t Attendu;
  };
  // In each row the third value is the contract the group starts with and the fourth the one it
  // must end with. The two rows on c3 differ only in the start: K1 is kept, while D gives way to
  // K3.
  const TCas LCas[] = {
      {"shared contract, group on the default", {Cl(c1), Cl(c2)}, D, K1},
      {"shared contract borne", {Cl(c1), Cl(c2)}, K1, K1},
      {"divisions differ", {Cl(c1), Cl(c3)}, D, D},
      {"class without division", {Cl(c1), Cl(c4)}, D, D},
      {"derogatory contract, group on another real one", {Cl(c3)}, K1, K1},
      {"derogatory contract, group on the default", {Cl(c3)}, D, K3},
      {"no class", {}, K1, K1},
  };
  std::vector<uint32_t> g;
  // All the groups exist before the single pass, so they are judged side by side and told apart in
  // the report by their numbers.
  for (const TCas& c : LCas) g.push_back(Groupe(U(c.Nom), c.Classes, c.Contrat));
  const UString t = Passe(u"TVerificateurGroupe");
  for (size_t i = 0; i < g.size(); ++i) {
    SCOPED_TRACE(LCas[i].Nom);
    EXPECT_EQ(B()->XiGroupe()->Article(g[i]).NumeroContrat, LCas[i].Attendu) << VersUtf8(t);
    // The message is expected exactly when start and end differ: for D to K1 it must be there, for
    // K1 to K1 it must not.
    EXPECT_EQ(Contient(t, u"NumeroContrat incorrect vis à vis des composants du groupe numéro " +
                              U(Nu(g[i]))),
              LCas[i].Attendu != LCas[i].Contrat)
        << VersUtf8(t);
  }
}

// In the school-life product only, a group the user made loses its
// timetable-made flag; a refusal every time ends at the cap.
TEST_F(VerificateursPartiesGroupes, GroupeCreeDansKIVSelonLeProduit) {
  struct TCas {
    const char* Nom;
    TypeProduitCorvalis Produit;
    TypeOrigineCreationGroupe Origine;
    bool Refus;
    bool Faute;
  };
  const TCas LCas[] = {
      {"school-life product", PCV_MALVERO, OCGr_Utilisateur, false, true},
      {"timetable product", PCV_KIV, OCGr_Utilisateur, false, false},
      {"group not the user's", PCV_MALVERO, OCGr_Vide, false, false},
      {"flag refused every time", PCV_MALVERO, OCGr_Utilisateur, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journal = {};
    if (c.Refus) Journal.Echecs.insert("Groupe.Sourd");
    // The product is fixed when the object is built, so each turn makes its own application and
    // registers it in place of the real one.
    IPtr<TApplicationEssai> LApplication = Nouveau<TApplicationEssai>(c.Produit);
    TInscriptionExtensions LInscription{IInformationApplication::IID,
                                        IPtr<IInterface>(LApplication)};
    TypeGroupe x;
    B()->XiGroupe()->ValeursParDefaut(x);
    x.NomKIV = x.NomMALVERO = U(c.Nom);
    x.OrigineCreation = c.Origine;
    x.CreeDansKIV = true;
    const uint32_t g = Refs.Creer(B()->XiGroupe(), x);
    IPtr<IErreur> LRapport;
    // Runs this one rule by name, so that the verifier's other checks on groups add nothing to the
    // report or the journal.
    ExecuterRegleVerification(B(), u"TVerificateurGroupe", u"VerifierGroupeCreeDansKIV", LRapport);
    // The report stays null when the rule finds nothing, and is then read as an empty text.
    const UString t = LRapport ? TexteCompletErreur(LRapport) : UString();
    EXPECT_EQ(Contient(t, u"Le nom du groupe n'est pas géré par Malvero"), c.Faute) << VersUtf8(t);
    // The flag falls in the first case alone. It stays where there is no fault, and also under
    // refusal, since the deaf double writes nothing.
    EXPECT_EQ(B()->XiGroupe()->Article(g).CreeDansKIV, !c.Faute || c.Refus);
    if (c.Faute && !c.Refus) {
      EXPECT_EQ(Journal.Appels,
                std::vector<std::string>{"Groupe.ModifierCreeDansKIV " + Nu(g) + " non"});
      EXPECT_TRUE(Contient(t, u"Modification article effectuée")) << VersUtf8(t);
    }
    // With the refusal the fault is found again after every attempt, so the cap is what ends the
    // loop; the other cases must not reach it.
    EXPECT_EQ(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT"), c.Refus) << VersUtf8(t);
    // Without this the refused group, still at fault, would be seen by any turn added after it.
    B()->XiGroupe()->DoSupprimer(g);
  }
}

// A GAEV group holding a class is reported on that component; a group of
// GAEV parts, or of classes and plain parts, is not. Nothing is changed.
TEST_F(VerificateursPartiesGroupes, GroupeGaevMelangeSignaleSeulement) {
  // A1 and A2 are parts of the GAEV partition and B1 is not, so MIXTE is the one group that puts a
  // GAEV part beside something else.
  Groupe(u"MIXTE", {Pa(A1), Cl(C)});
  Groupe(u"GAEV", {Pa(A1), Pa(A2)});
  Groupe(u"SIMPLE", {Cl(C), Pa(B1)});
  const std::vector<uint32_t> LAvant = B()->XiRelationGroupeComposante()->GetNumerosArticles();
  const UString t = Passe(u"TVerificateurRelationGroupeComposante");
  // First and last occurrence being the same place means that there is no second message. Both
  // searches would also agree if there were none, which the next check rules out.
  EXPECT_EQ(t.find(u"Groupe GAEV : "), t.rfind(u"Groupe GAEV : ")) << VersUtf8(t);
  EXPECT_TRUE(Contient(t, u"Groupe GAEV : MIXTE, avec une composante non GAEV :6A")) << VersUtf8(t);
  // Passe corrects unless told otherwise, so the unchanged list shows that this rule reports
  // without repairing.
  EXPECT_EQ(B()->XiRelationGroupeComposante()->GetNumerosArticles(), LAvant);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

// Two linked parts in one group: the first leaves the group's courses (a
// normal course through the course service, a substitute through the
// substitutes' service, a council course left alone) and the group; a
// group still at fault is left at the next attempt. Allowed by the
// product line, nothing is asked.
TEST_F(VerificateursPartiesGroupes, PartiesLieesSortiesDuGroupe) {
  // Links A1 and A2 to both B parts but not to each other, which is what makes the group of
  // sisters below a correct one.
  LiensCorrects();
  struct TCas {
    const char* Nom;
    bool LiensPermis;
    bool Sourd;
  };
  // The order matters, as groups are not deleted between turns. G1 ends repaired and asks for
  // nothing more; G2 stays at fault, but the last turn allows linked parts and so makes no call
  // for it. A repairing turn after the deaf one would find G2 in its journal.
  const TCas LCas[] = {{"repaired", false, false},
                       {"left at the next attempt", false, true},
                       {"allowed by the product line", true, false}};
  int i = 0;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journal = {};
    if (c.Sourd) Journal.Echecs.insert("GestionGroupe.Sourd");
    // Starts from the options in force and changes one field, so the product's other settings stay
    // as they are for this turn.
    TypeOptionsNebrix o = OptionsNebrix();
    o.LiensPossiblesDansCoursEtGroupe = c.LiensPermis;
    TOptionsNebrixTemporaires LOptions(o);
    const UString LNom = U("G" + std::to_string(++i));
    const uint32_t g = Groupe(LNom, {Pa(A1), Pa(B1), Pa(A2)});
    // The control group: its two parts are not linked, so the report must not name it in any of
    // the turns.
    const uint32_t LSoeurs = Groupe(LNom + u"S", {Pa(A1), Pa(A2)});
    std::vector<uint32_t> LCours;
    // The order fixes the indexes used below: 0 for the normal course, 1 for the substitute, 2 for
    // the council. Each course has the group as a resource.
    for (TypeStatutCours s :
         {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
          TypeStatutCours::ConseilDeClasse}) {
      TypeCours k;
      B()->XiCours()->ValeursParDefaut(k);
      k.StatutCours = s;
      LCours.push_back(Refs.Creer(B()->XiCours(), k));
      TypeRelationCoursRessource r;
      B()->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.NumeroCours = LCours.back();
      r.GenreRessource = TypeGenreRessource::Groupe;
      r.NumeroRessource = g;
      Refs.Creer(B()->XiRelationCoursRessource(), r);
    }
    const UString t = Passe(u"TVerificateurGroupe");
    const UString LFaute =
        Format(u"Présence de partie liées pour le groupe %d (nom=%s)", {g, LNom});
    EXPECT_FALSE(Contient(t, Format(u"pour le groupe %d", {LSoeurs}))) << VersUtf8(t);
    if (c.LiensPermis) {
      EXPECT_FALSE(Contient(t, LFaute)) << VersUtf8(t);
      EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
      // The checks that follow describe a repair, and this turn must not start one.
      continue;
    }
    EXPECT_TRUE(Contient(t, LFaute)) << VersUtf8(t);
    EXPECT_TRUE(
        Contient(t, Format(u"Correction parties liées pour le groupe %d (nom=%s)", {g, LNom})))
        << VersUtf8(t);
    // A1 and A2 are linked to B1, which has nothing after it in the group:
    // the two GAEV parts leave, B1 stays.
    std::vector<std::string> LAttendus;
    // For each part the courses come first and the group last, six calls in all. The council
    // course LCours[2] appears in none of them, and comparing the whole journal proves that it was
    // left alone.
    for (uint32_t p : {A1, A2}) {
      LAttendus.push_back("Cours.ModifierRessources " + Nu(LCours[0]) + " " + Nu(p) + " par 0");
      LAttendus.push_back("Substitut.ModifierRessource " + Nu(LCours[1]) + " " + Nu(p));
      LAttendus.push_back("GestionGroupe.Supprimer " + Nu(g) + " " + Nu(p) + " forcé");
    }
    // The same six calls are expected from a deaf service: the fault is still there afterwards,
    // yet no second round of calls is made.
    EXPECT_EQ(Journal.Appels, LAttendus);
    for (uint32_t p : {A1, A2})
      EXPECT_EQ(B()->XiRelationGroupeComposante()->EstComposanteDuGroupe(
                    g, TypeGenreRessource::PartieDivision, p),
                c.Sourd);
    EXPECT_TRUE(B()->XiRelationGroupeComposante()->EstComposanteDuGroupe(
        g, TypeGenreRessource::PartieDivision, B1));
    // Even when the repair changed nothing, the group itself must not be deleted.
    EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(g));
  }
}

// A pass that only checks, over a fault for each of these rules, reports
// them and changes no record: no service called, every group's contract
// and every component as they were.
TEST_F(VerificateursPartiesGroupes, PasseSansCorrectionNeChangeRien) {
  TypeOptionsNebrix o = OptionsNebrix();
  // Set explicitly, because where linked parts are allowed the group LIEES below would not be at
  // fault.
  o.LiensPossiblesDansCoursEtGroupe = false;
  TOptionsNebrixTemporaires LOptions(o);
  // First fault: two sisters of the GAEV partition linked to each other.
  Lien(A1, A2, true);
  TypeContrat k;
  B()->XiContrat()->ValeursParDefaut(k);
  k.Code = u"1";
  const uint32_t K1 = Refs.Creer(B()->XiContrat(), k);
  TypeDivisionGEP d;
  B()->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"6A";
  d.NumeroContrat = K1;
  TypeClasse c = B()->XiClasse()->Article(C);
  // Second fault: 6A now has a division on K1, while the group MIXTE, which holds that class, is
  // created without this contract.
  c.NumeroDivisionGEP = Refs.Creer(B()->XiDivisionGEP(), d);
  B()->XiClasse()->Modifier(C, c);
  // MIXTE serves two rules, the contract and the GAEV part beside a class; LIEES serves the one on
  // linked parts, thanks to the link made just below.
  const uint32_t g = Groupe(u"MIXTE", {Pa(A1), Cl(C)});
  const uint32_t h = Groupe(u"LIEES", {Pa(A1), Pa(B1)});
  Lien(A1, B1, true);
  // The state is recorded once all the faults are in place and before the first pass, so any later
  // difference comes from the verifiers.
  const std::vector<uint32_t> LComposantes =
      B()->XiRelationGroupeComposante()->GetNumerosArticles();
  const std::vector<uint32_t> LLiens = B()->XiRelationPartiesDeClasse()->GetNumerosArticles();
  const uint32_t LContrats[] = {B()->XiGroupe()->Article(g).NumeroContrat,
                                B()->XiGroupe()->Article(h).NumeroContrat};
  UString t;
  for (const char16_t* v : {u"TVerificateurPartieDeClasse", u"TVerificateurGroupe",
                            u"TVerificateurRelationGroupeComposante"})
    t += Passe(v, false);
  // All four faults have to be seen first; otherwise unchanged tables would prove nothing about a
  // pass that found nothing.
  for (const char16_t* LFaute :
       {u"sont liées alors qu'elles appartiennent à la même partition GAEV",
        u"NumeroContrat incorrect vis à vis des composants du groupe", u"Présence de partie liées",
        u"avec une composante non GAEV"})
    EXPECT_TRUE(Contient(t, LFaute)) << VersUtf8(LFaute) << "\n" << VersUtf8(t);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
  // Comparing the lists of numbers catches a row added or removed. The contracts are compared by
  // value below, since a changed contract would leave the group's number as it was.
  EXPECT_EQ(B()->XiRelationGroupeComposante()->GetNumerosArticles(), LComposantes);
  EXPECT_EQ(B()->XiRelationPartiesDeClasse()->GetNumerosArticles(), LLiens);
  EXPECT_EQ(B()->XiGroupe()->Article(g).NumeroContrat, LContrats[0]);
  EXPECT_EQ(B()->XiGroupe()->Article(h).NumeroContrat, LContrats[1]);
}

}  // namespace essai_parties_groupes_verifies
}  // namespace tessaron
