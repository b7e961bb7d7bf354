// The small school of the responsibles' and towns' tests: the real services
// of this program, and doubles that write their tables in place of the
// services of later folders (contact details and their copies, logins,
// pupils, staging pupils, teachers, staging pupils' relations), each call
// noted in the school's journal.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "database/NetResultat.h"
#include "school/interfaces/life/ServiceSco_CoordonneesMemoire.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace essai_responsables {

using essai_structure::TDouble;
using essai_structure::TJournal;

// Contact details written in their table; a record another owner holds is
// refused, a deleted one is let go of by its responsible first.
class TCoordonneesEssai : public TDouble, public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TCoordonneesEssai, TDouble)
  TS_INTERFACES(IServiceCoordonnees)
  using TDouble::TDouble;
  void CreerSurModele(TypeCoordonnees& c, uint32_t& ANumeroCree) override {
    J->Noter("Coordonnees.CreerSurModele");
    // A model copied from an existing row may carry that row's Ident; it is cleared so the new row
    // doesn't take it over. The caller's own record is changed, as it is passed by reference.
    c.Ident = 0;
    ANumeroCree = T()->CreerArticle(c);
  }
  void ModifierSurModele(uint32_t n, TypeCoordonnees& c) override {
    J->Noter("Coordonnees.ModifierSurModele " + N(n));
    // The row keeps its own Ident whatever the model holds, so replacing the contents doesn't
    // change the record's identity. The caller's model receives that Ident too.
    c.Ident = T()->GetIdent(n);
    T()->Modifier(n, c);
  }
  // Reads row n, lets AFixer change the copy, then writes it back, so fields AFixer leaves alone
  // keep their stored values. It notes nothing; a method that must show in the journal notes
  // itself first.
  template <class F>
  void Fixer(uint32_t n, F&& AFixer) {
    TypeCoordonnees c;
    T()->LireExistant(n, c);
    AFixer(c);
    T()->Modifier(n, c);
  }
// Makes one override that stores v in one field through Fixer. TS_FIXER(ModifierSMSAutorise, bool,
// SMSAutorise) gives ModifierSMSAutorise(uint32_t n, bool v), which sets c.SMSAutorise. These
// setters leave no journal line, so tests check them in the table.
#define TS_FIXER(Methode, Type, Champ)                  \
  void Methode(uint32_t n, Type v) override {           \
    Fixer(n, [&](TypeCoordonnees& c) { c.Champ = v; }); \
  }
  TS_FIXER(ModifierAdresse1, const UString&, Adresse1)
  TS_FIXER(ModifierAdresse2, const UString&, Adresse2)
  TS_FIXER(ModifierAdresse3, const UString&, Adresse3)
  TS_FIXER(ModifierAdresse4, const UString&, Adresse4)
  TS_FIXER(ModifierCodePostal, const UString&, CodePostal)
  TS_FIXER(ModifierNumeroVille, uint32_t, NumeroVille)
  TS_FIXER(ModifierNumeroPays, uint32_t, NumeroPays)
  TS_FIXER(ModifierAdressePrivee, bool, AdressePrivee)
  TS_FIXER(ModifierTelephoneFixe, const UString&, TelephoneFixe)
  TS_FIXER(ModifierTelephonePortable, const TypeTelephonePortable&, TelephonePortable)
  TS_FIXER(ModifierSMSAutorise, bool, SMSAutorise)
  TS_FIXER(ModifierAutreTelephone, const UString&, AutreTelephone)
  TS_FIXER(ModifierEmailAutorise, bool, EmailAutorise)
  TS_FIXER(ModifierCourrierPapierAutorise, bool, CourrierPapierAutorise)
#undef TS_FIXER
  void ModifierEmail(uint32_t n, const UString& v, bool ACorrection) override {
    // The line holds the correction flag, not the address or the row number.
    J->Noter("Coordonnees.ModifierEmail " + N(ACorrection));
    Fixer(n, [&](TypeCoordonnees& c) {
      // With ACorrection, the permission follows the address when it appears or disappears: empty
      // to filled allows e-mail, filled to empty withdraws it, and one address replaced by another
      // leaves the permission as it was. The test needs the old address, so it must come before
      // the assignment below.
      if (ACorrection && c.Email.empty() != v.empty()) c.EmailAutorise = !v.empty();
      c.Email = v;
    });
  }
  IPtr<IResultat> ModifierNumeroVilleTableau(std::span<const uint32_t> l, uint32_t v,
                                             const TypeOptionOperationTableau&) override {
    // One line for the whole list: three rows given town 12 are noted as
    // "Coordonnees.ModifierNumeroVilleTableau 3 12". The setter called for each row adds none.
    J->Noter("Coordonnees.ModifierNumeroVilleTableau " + N(uint32_t(l.size())) + " " + N(v));
    for (uint32_t n : l) ModifierNumeroVille(n, v);
    return nullptr;
  }
  void FaireSurChangement(uint32_t AAncien, uint32_t ANouveau, bool) override {
    J->Noter("Coordonnees.FaireSurChangement");
    // Nothing to do when the details stay the same; without this the record still in use would be
    // deleted below. The call is noted all the same.
    if (AAncien == ANouveau) return;
    // Checked before the old details are deleted, so a refusal leaves them in place. The check
    // doesn't ask who holds the new record: one reference is enough to refuse. A new number of 0
    // or of no existing row passes.
    if (ANouveau != 0 && T()->ArticleExiste(ANouveau) && T()->NbReferencements(ANouveau) != 0)
      throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
    // The old row may be 0 or already gone, and both are passed over. Going through Supprimer
    // releases its responsibles and adds a "Coordonnees.Supprimer" line after this call's own.
    if (AAncien != 0 && T()->ArticleExiste(AAncien)) Supprimer(AAncien);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Coordonnees.Supprimer " + N(n));
    TXiResponsable* r = B->XiResponsable();
    // Responsibles holding these details are set to 0 first, so none is left naming a deleted row.
    // Holders in other tables are not released here.
    for (uint32_t p : r->ListerParCoordonnees(n)) {
      TypeResponsable x = r->Article(p);
      x.NumeroCoordonnees = 0;
      r->Modifier(p, x);
    }
    T()->Supprimer(n);
  }

 private:
  TXiCoordonnees* T() {
    return B->XiCoordonnees();
  }
};

// Login records written as they come; a held one is not deleted (the
// table refuses).
class TAuthentifiantsEssai : public TDouble, public TNonApplicable_IServiceAuthentifiant {
 public:
  TS_CLASSE(TAuthentifiantsEssai, TDouble)
  TS_INTERFACES(IServiceAuthentifiant)
  using TDouble::TDouble;
  void Creer(TypeAuthentifiant& a, uint32_t& ANumeroCree) override {
    J->Noter("Authentifiant.Creer");
    // Cleared in the caller's record, so the new login doesn't carry the Ident of the one it may
    // have been copied from.
    a.Ident = 0;
    ANumeroCree = T()->CreerArticle(a);
  }
  void Modifier(uint32_t n, TypeAuthentifiant& a, bool) override {
    J->Noter("Authentifiant.Modifier " + N(n));
    // Works on a copy, so unlike Creer it leaves the caller's record as it was; the Ident is taken
    // from the stored row. The bool parameter is ignored.
    TypeAuthentifiant r = a;
    r.Ident = T()->GetIdent(n);
    T()->Modifier(n, r);
  }
  // Replaces the login and keeps the rest of the record. The journal gets the row number, not the
  // login itself.
  void ModifierLogin(uint32_t n, const TypeLoginChiffre& l) override {
    J->Noter("Authentifiant.ModifierLogin " + N(n));
    TypeAuthentifiant r = T()->Article(n);
    r.Login = l;
    T()->Modifier(n, r);
  }
  // Same path as ModifierLogin, for the password; here too the journal names just the row.
  void ModifierMotDePasse(uint32_t n, const TypeMotDePasseChiffre& m) override {
    J->Noter("Authentifiant.ModifierMotDePasse " + N(n));
    TypeAuthentifiant r = T()->Article(n);
    r.MotDePasse = m;
    T()->Modifier(n, r);
  }
  // Leaves no journal line, so a test sees this change in the table alone.
  void ModifierMasquerMotDePasse(uint32_t n, bool v) override {
    TypeAuthentifiant r = T()->Article(n);
    r.MasquerMDP = v;
    T()->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    // Noted before the table decides, so a refused deletion still shows in the journal while the
    // row remains.
    J->Noter("Authentifiant.Supprimer " + N(n));
    T()->Supprimer(n);
  }

 private:
  TXiAuthentifiant* T() { return B->XiAuthentifiant(); }
};

// The towns' deletion: each cleared in its table.
class TCoordonneesMemoireEssai : public TDouble, public TNonApplicable_IServiceCoordonneesMemoire {
 public:
  TS_CLASSE(TCoordonneesMemoireEssai, TDouble)
  TS_INTERFACES(IServiceCoordonneesMemoire)
  using TDouble::TDouble;
  // Works on the table of copied details, apart from the one TCoordonneesEssai writes, though the
  // record type is the same. The journal gives the number of rows and not the town, which has to
  // be read in the table.
  IPtr<IResultat> ModifierVilleTableauMemoire(std::span<const uint32_t> l, uint32_t v,
                                              const TypeOptionOperationTableau&) override {
    J->Noter("CoordonneesMemoire.ModifierVilleTableauMemoire " + N(uint32_t(l.size())));
    for (uint32_t n : l) {
      TypeCoordonnees c = B->XiCoordonneesMemoire()->Article(n);
      c.NumeroVille = v;
      B->XiCoordonneesMemoire()->Modifier(n, c);
    }
    return nullptr;
  }
};

// Covers the pupils' town of birth, the one pupil field the tests of towns need written.
class TElevesVilleEssai : public TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesVilleEssai, TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> l, uint32_t v,
                                                const TypeOptionOperationTableau&) override {
    J->Noter("Eleve.ModifierVilleNaissanceTableau " + N(uint32_t(l.size())));
    for (uint32_t n : l) {
      TypeEleve e = B->XiEleve()->Article(n);
      // The town sits in the nested birth information; the whole record is read and written back
      // so the rest of it is kept.
      e.InfoNaissance.NumeroVilleNaissance = v;
      B->XiEleve()->Modifier(n, e);
    }
    return nullptr;
  }
};

// Staging pupils are replaced whole by the model. The record goes to the table as given, without
// taking the Ident from the stored row as the contact details double does.
class TElevesGEPEssai : public TDouble, public TNonApplicable_IServiceEleveGEPDirect {
 public:
  TS_CLASSE(TElevesGEPEssai, TDouble)
  TS_INTERFACES(IServiceEleveGEPDirect)
  using TDouble::TDouble;
  void ModifierSurModele(uint32_t n, TypeEleveGEP& e) override {
    J->Noter("EleveGEP.ModifierSurModele " + N(n));
    B->XiEleveGEP()->Modifier(n, e);
  }
};

// The teachers' counterpart of TElevesVilleEssai; here the town of birth is a field of the record
// itself.
class TProfesseursVilleEssai : public TDouble, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursVilleEssai, TDouble)
  TS_INTERFACES(IServiceProfesseur)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> l, uint32_t v,
                                                const TypeOptionOperationTableau&) override {
    J->Noter("Professeur.ModifierVilleNaissanceTableau " + N(uint32_t(l.size())));
    for (uint32_t n : l) {
      TypeProfesseur p = B->XiProfesseur()->Article(n);
      p.NumeroVilleNaissance = v;
      B->XiProfesseur()->Modifier(n, p);
    }
    return nullptr;
  }
};

// Moves staging relations from one staging responsible to another, leaving the pupil side of each
// relation as it is.
class TRelationsGEPEssai : public TDouble,
                           public TNonApplicable_IServiceRelationEleveGEPResponsableGEP {
 public:
  TS_CLASSE(TRelationsGEPEssai, TDouble)
  TS_INTERFACES(IServiceRelationEleveGEPResponsableGEP)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierResponsableGEPTableau(std::span<const uint32_t> l, uint32_t v,
                                                const TypeOptionOperationTableau&) override {
    // Holds the number of relations, then the responsible they now point to: two relations given
    // to 9 end in "2 9".
    J->Noter("RelationGEP.ModifierResponsableGEPTableau " + N(uint32_t(l.size())) + " " + N(v));
    for (uint32_t n : l) {
      TypeRelationEleveGEPResponsableGEP r = B->XiRelationEleveGEPResponsableGEP()->Article(n);
      r.NumeroResponsableGEP = v;
      B->XiRelationEleveGEPResponsableGEP()->Modifier(n, r);
    }
    return nullptr;
  }
};

// The double in place of whatever the school registered for I.
template <class I, class S>
void Remplacer(essai_structure::TEcoleEssai& E) {
  // The slot is emptied before the double is registered. The order matters: clearing it afterwards
  // would remove the double just put in.
  E.Proxies.SetProxy(I::IID, nullptr);
  essai_structure::InscrireDouble<I, S>(&E.Proxies, &*E.Base, &E.Journal);
}

// Builds a login through SetEnClair, the counterpart of the GetEnClair by which Numero and Login
// read it back, so tests can write and compare plain text.
inline TypeLoginChiffre Chiffre(const char16_t* AClair) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  return l;
}
// Passwords have their own type, so a login from Chiffre can't be passed where a password is
// expected.
inline TypeMotDePasseChiffre ChiffreMotDePasse(const char16_t* AClair) {
  TypeMotDePasseChiffre m;
  m.SetEnClair(AClair);
  return m;
}

// Login records of the responsibles' population made directly in the table.
class TAuthentifiantsDirects {
 public:
  // The base is borrowed and must outlive this object.
  explicit TAuthentifiantsDirects(TBaseXiSco* ABase) : B(ABase) {}
  // Writes the table without the login service, so no "Authentifiant.Creer" line appears and the
  // journal stays free for the calls under test. The connection kind is fixed; existing logins
  // aren't looked at, so adding the same one twice calls for two rows.
  uint32_t Ajouter(TypeGenreAuthentifiant AGenre, const char16_t* ALogin) {
    TypeAuthentifiant a;
    B->XiAuthentifiant()->InitialiserArticle(&a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = GConnex_Resp;
    a.Login = Chiffre(ALogin);
    return B->XiAuthentifiant()->CreerArticle(a);
  }
  // Goes through the whole table comparing kind and clear login, and returns the first match, or 0
  // when there is none. The kind is part of the test because the same login may exist under
  // another one.
  uint32_t Numero(TypeGenreAuthentifiant AGenre, const char16_t* ALogin) {
    for (uint32_t n : B->XiAuthentifiant()->GetNumerosArticles()) {
      const TypeAuthentifiant& a = B->XiAuthentifiant()->Article(n);
      if (a.GenreAuthentifiant == AGenre && a.Login.GetEnClair() == ALogin) return n;
    }
    return 0;
  }

 private:
  TBaseXiSco* B;
};

// GoogleTest builds a new fixture for each test, so each starts with its own school, tables and
// journal, and rows made by one test can't reach another.
class TEcoleResponsables : public ::testing::Test {
 protected:
  // E is already built when this runs, so the doubles replace what the school registered. A
  // service not listed here keeps its registration, which is how the real ones stay in use.
  TEcoleResponsables() {
    Remplacer<IServiceCoordonnees, TCoordonneesEssai>(E);
    Remplacer<IServiceAuthentifiant, TAuthentifiantsEssai>(E);
    Remplacer<IServiceCoordonneesMemoire, TCoordonneesMemoireEssai>(E);
    Remplacer<IServiceEleve, TElevesVilleEssai>(E);
    Remplacer<IServiceEleveGEPDirect, TElevesGEPEssai>(E);
    Remplacer<IServiceProfesseur, TProfesseursVilleEssai>(E);
    Remplacer<IServiceRelationEleveGEPResponsableGEP, TRelationsGEPEssai>(E);
  }

  TBaseXiSco* B() { return &*E.Base; }
  // The stored login in clear, as UTF-8, so that it can be compared with an ordinary string; the
  // row must exist.
  std::string Login(uint32_t AAuthentifiant) {
    return VersUtf8(B()->XiAuthentifiant()->Article(AAuthentifiant).Login.GetEnClair());
  }
  // Written straight to the table, without going through a service. ADepartement 0 leaves the town
  // without a department, and the same label twice asks for two towns.
  uint32_t Ville(const char16_t* ALibelle, uint32_t ADepartement = 0) {
    TypeVille v;
    B()->XiVille()->ValeursParDefaut(v);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return B()->XiVille()->CreerArticle(v);
  }

  // Must stay first: Journal refers into it and Authentifiants takes its base pointer while being
  // built, so both need E to exist before them and to be destroyed after them.
  essai_structure::TEcoleEssai E;
  // Another name for the school's journal, not a copy: what the doubles note is seen here at once.
  TJournal& Journal = E.Journal;
  TAuthentifiantsDirects Authentifiants{&*E.Base};
};

}  // namespace essai_responsables
}  // namespace tessaron
