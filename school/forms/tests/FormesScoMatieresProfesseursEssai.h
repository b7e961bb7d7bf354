// The services that the forms and creators of subjects, labels and teachers
// call, as the tests' own: each notes its calls in a journal and makes the
// article in the base as the real service would; a call named in Echecs
// raises. Test encoders of the older layouts of subjects and teachers, and
// a users base with a reserved user registered in the service locator.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/forms/structure/FormesScoMatieres.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron::formes_mp {

struct TJournalMP {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  TypeMotDePasseChiffre MotDePasse;  // the last password received
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel.substr(0, AAppel.find(' ')))) throw Exception(u"refusé");
  }
  // The calls whose text starts with APrefixe.
  std::vector<std::string> Filtrer(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const auto& a : Appels)
      if (a.starts_with(APrefixe)) r.push_back(a);
    return r;
  }
};

inline std::string N(uint32_t ANombre) {
  return std::to_string(ANombre);
}

// The articles that a teacher's required references need (a status, a
// rights profile, constraints, a login, a subject), made once in the base.
class TCiblesProfesseurMP {
 public:
  explicit TCiblesProfesseurMP(TBaseXiSco* ABase) : B(ABase) {}
  void Completer(TypeProfesseur& p) {
    if (Statut == 0) {
      Statut = Creer(B->XiStatut());
      Autorisation = Creer(B->XiAutorisationProfesseur());
      Contraintes = Creer(B->XiContraintesProfesseur());
      Authentifiant = Creer(B->XiAuthentifiant());
    }
    p.NumeroStatut = Statut;
    p.NumeroAutorisation = Autorisation;
    p.NumeroContraintes = Contraintes;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        Authentifiant;
    if (p.NumeroMatierePref == 0) {
      if (Matiere == 0) Matiere = Creer(B->XiMatiere());
      p.NumeroMatierePref = Matiere;
    }
  }
  // The table's first article, else a new one of its initial values.
  template <class X>
  static uint32_t Creer(X* AXi) {
    if (AXi->NbArticles() > 0) return AXi->NumeroDeRang(1);
    typename X::TypeEnregistrement r{};
    AXi->ValeursParDefaut(r);
    return AXi->CreerArticle(r);
  }

 private:
  TBaseXiSco* B;
  uint32_t Statut = 0, Autorisation = 0, Contraintes = 0, Authentifiant = 0, Matiere = 0;
};

// The tests' services of course labels, hour labels, subjects, the
// not-designated meta-subject, teachers, towns and teachers' school-life
// establishments (defined in FormesScoMatieresProfesseursTest.cpp),
// registered in the school base's list of proxies for the life of the
// object.
class TServicesMP {
 public:
  explicit TServicesMP(TBaseXiSco* ABase);
  ~TServicesMP();
  TServicesMP(const TServicesMP&) = delete;
  TServicesMP& operator=(const TServicesMP&) = delete;

  TJournalMP Journal;
  TListeProxiesServicesInvocables Proxies;
  // The meta-subject that ChercherOuCreerNonDesignee made (0: none yet).
  uint32_t MetaNonDesignee = 0;

 private:
  void InscrireObjet(const TGUID& AGuid, const IPtr<IInterface>& AService);
  TBaseXiSco* FBase;
};

// A users base whose reserved user (the supervisor) has a password,
// registered in the service locator for the life of the object.
class TGestionUtilisateursMP : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionUtilisateursMP, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  TGestionUtilisateursMP() : TObjetInterfacable(true) {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
  }
  ~TGestionUtilisateursMP() override { Base->Detruire(); }
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

class TUtilisateursMP {
 public:
  explicit TUtilisateursMP(UStringView AMotDePasse) : Gestion(Nouveau<TGestionUtilisateursMP>()) {
    TXiUtilisateur* u = Gestion->Base->Utilisateurs();
    TypeUtilisateur r;
    if (u->NumeroSuperviseur() != 0 && u->Lire(u->NumeroSuperviseur(), r)) {
      r.MotDePasse.SetEnClair(AMotDePasse);
      u->Modifier(u->NumeroSuperviseur(), r);
      MotDePasse = r.MotDePasse;
    }
    FInscription.Ajouter(IGestionBaseUtilisateurs::IID, IPtr<IInterface>(Gestion.get()));
  }

  IPtr<TGestionUtilisateursMP> Gestion;
  TypeMotDePasseChiffre MotDePasse;
  TInscriptionExtensions FInscription;
};

// --- Writers of the older layouts (test files only): every reference
// optional, so that a file can name anything.

class TEncodeurMatiereAvant2400 : public TNetXiScoType<TypeMatiere, TypeNetMatiereAvant2400> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentMetaMatiere",
                 .ChampNumero = u"NumeroMetaMatiere",
                 .Cible = &TXiMetaMatiere::ClasseStatique()});
  }
};

// The stored fields that no memory field carries (discipline, establishment,
// birth place) come from Complement, by the teacher's name.
template <class TNet>
class TEncodeurProfesseur : public TNetXiScoType<TypeProfesseur, TNet> {
 public:
  using TFormeStockeeGenerique<TypeProfesseur, TNet, TNetXiSco>::TFormeStockeeGenerique;
  static std::function<void(const TypeProfesseur&, TNet&)>& Complement() {
    static std::function<void(const TypeProfesseur&, TNet&)> f;
    return f;
  }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesProfesseur(InfoType<TNet>(), r);
    for (auto& x : r) x.Obligatoire = false;
  }
  void ApresConversionVersNet(const TypeProfesseur& m, TNet& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    s.NombreDOccurences = static_cast<uint32_t>(m.NombreDOccurences);
    if (m.NumeroMatierePref != 0)
      s.IdentMatierePref = this->BaseXiSco()->XiMatiere()->GetIdent(m.NumeroMatierePref);
    if (Complement()) Complement()(m, s);
  }
};

// A copy of ADeclaration whose current form is the writer TForme, without
// older forms.
template <class TForme>
TDeclarationTableStockee DeclarationEncodeur(const TDeclarationTableStockee& ADeclaration) {
  TDeclarationTableStockee d = ADeclaration;
  d.FormeCourante = &ConstruireForme<TForme>;
  d.FormesAnciennes.clear();
  d.ActionsPostLecture = nullptr;
  d.Createur = nullptr;
  return d;
}

}  // namespace tessaron::formes_mp
