// A toy stored table for the tests, fuzz target and benchmark of the generic
// stored forms: classes and rooms as reference targets, toys that refer to a
// class (required), a room (optional) and an author by kind (class or room),
// with an enumeration and a kind kept as raw bytes, a set, a week domain, a
// string and a dynamic array. The current layout and an older one (files
// below 2.1), and a writer of the older layout for building such files.
#pragma once

#include <vector>

#include "database/BaseXi.h"
#include "database/Xi.h"
#include "essais/NetBaseEssai.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "valeurs/Domaine.h"

namespace tessaron::essai {

enum TypeCouleurJ : uint8_t { CJ_Rouge, CJ_Vert, CJ_Bleu };
enum TypeGenreAuteurJ : uint8_t { GAJ_Classe, GAJ_Salle, GAJ_Autre };
enum TypeJourJ : uint8_t {
  JJ_Lundi,
  JJ_Mardi,
  JJ_Mercredi,
  JJ_Jeudi,
  JJ_Vendredi,
  JJ_Samedi,
  JJ_Dimanche
};
using TypeJoursJ = TEnsemble<TypeJourJ, JJ_Lundi, JJ_Dimanche>;

struct TypeSalleJ {
  uint32_t Ident = 0;
  UString Nom;
};

struct TypeJouet {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroSalle = 0;
  TypeGenreAuteurJ GenreAuteur = GAJ_Classe;
  uint32_t NumeroAuteur = 0;
  TypeCouleurJ Couleur = CJ_Rouge;
  TypeJoursJ Jours;
  TypeDomaine Domaine;
  std::vector<int32_t> Notes;
  // Not stored.
  UString Commentaire;
  int32_t Origine = 0;
  friend bool operator==(const TypeJouet& a, const TypeJouet& b) {
    return a.Ident == b.Ident && a.Libelle == b.Libelle && a.NumeroClasse == b.NumeroClasse &&
           a.NumeroSalle == b.NumeroSalle && a.GenreAuteur == b.GenreAuteur &&
           a.NumeroAuteur == b.NumeroAuteur && a.Couleur == b.Couleur && a.Jours == b.Jours &&
           a.Domaine.ValeurBrute() == b.Domaine.ValeurBrute() && a.Notes == b.Notes &&
           a.Commentaire == b.Commentaire && a.Origine == b.Origine;
  }
};

struct TypeNetJouet {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentClasse = 0;
  uint32_t IdentSalle = 0;
  uint8_t GenreAuteur = 0;
  uint32_t IdentAuteur = 0;
  uint8_t Couleur = 0;
  TypeJoursJ Jours;
  TypeDomaine Domaine;
  std::vector<int32_t> Notes;
  // Set by no conversion.
  uint32_t Reserve = 0;
};

struct TypeNetJouetAvant2_1 {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentClasse = 0;
};

}  // namespace tessaron::essai

namespace tessaron::essai {
TS_DECRIRE_ENUM(TypeCouleurJ, CJ_Rouge, CJ_Vert, CJ_Bleu)
TS_DECRIRE_ENUM(TypeGenreAuteurJ, GAJ_Classe, GAJ_Salle, GAJ_Autre)
TS_DECRIRE_ENUM(TypeJourJ, JJ_Lundi, JJ_Mardi, JJ_Mercredi, JJ_Jeudi, JJ_Vendredi, JJ_Samedi,
                JJ_Dimanche)
TS_DECRIRE_RECORD(TypeSalleJ, (Ident, Nom))
TS_DECRIRE_RECORD(TypeJouet, (Ident, Libelle, NumeroClasse, NumeroSalle, GenreAuteur, NumeroAuteur,
                              Couleur, Jours, Domaine, Notes, Commentaire, Origine))
TS_DECRIRE_RECORD(TypeNetJouet, (Ident, Libelle, IdentClasse, IdentSalle, GenreAuteur, IdentAuteur,
                                 Couleur, Jours, Domaine, Notes, Reserve))
TS_DECRIRE_RECORD(TypeNetJouetAvant2_1, (Ident, Libelle, IdentClasse))

class TXiSallesJ : public TXiClientServeur<TypeSalleJ> {
 public:
  TS_CLASSE(TXiSallesJ, TXiClientServeur<TypeSalleJ>)
};

class TXiJouets : public TXiClientServeur<TypeJouet> {
 public:
  TS_CLASSE(TXiJouets, TXiClientServeur<TypeJouet>)
  void ValeursParDefaut(TypeJouet& r) override {
    r = TypeJouet();
    r.Commentaire = u"initial";
  }
};

// A table of the base with no stored form at all.
class TXiSansFormeJ : public TXiClientServeur<TypeSalleJ> {
 public:
  TS_CLASSE(TXiSansFormeJ, TXiClientServeur<TypeSalleJ>)
};

class TBaseJouets : public TBaseXi {
 public:
  TS_CLASSE(TBaseJouets, TBaseXi)
  TBaseJouets() : TBaseXi(1) {}
  TXiClassesNB* Classes = nullptr;
  TXiSallesJ* Salles = nullptr;
  TXiJouets* Jouets = nullptr;
  void CreerTables() override {
    Classes = CreerNonCompte<TXiClassesNB>();
    Salles = CreerNonCompte<TXiSallesJ>();
    Jouets = CreerNonCompte<TXiJouets>();
    AjouterTable(Classes);
    AjouterTable(Salles);
    AjouterTable(Jouets);
  }
  void DeclarerGenres() override {
    GenresAssoc()->Associer(GAJ_Classe, Classes);
    GenresAssoc()->Associer(GAJ_Salle, Salles);
  }
};

class TNetClasseJ : public TNetXiTransType<TypeClasseNB, TypeClasseNB> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetSalleJ : public TNetXiTransType<TypeSalleJ, TypeSalleJ> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

inline void ReferencesJouet(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentClasse",
               .ChampNumero = u"NumeroClasse",
               .Cible = &TXiClassesNB::ClasseStatique(),
               .Obligatoire = true});
}

// The current form's references: the class, the room and the author (a
// class or a room).
inline void ReferencesJouetCourantes(std::vector<TReferenceStockee>& r) {
  ReferencesJouet(r);
  r.push_back({.ChampIdent = u"IdentSalle",
               .ChampNumero = u"NumeroSalle",
               .Cible = &TXiSallesJ::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentAuteur",
               .ChampNumero = u"NumeroAuteur",
               .ChampGenre = u"GenreAuteur",
               .TypeGenre = InfoType<TypeGenreAuteurJ>(),
               .GenresAcceptes = (1u << GAJ_Classe) | (1u << GAJ_Salle)});
}

class TNetJouet : public TNetXiTransType<TypeJouet, TypeNetJouet> {
 public:
  TS_CLASSE(TNetJouet, TNetXiTrans)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesJouetCourantes(r);
  }
};

// Files below 2.1 had neither rooms, authors nor colours: their toys are blue.
class TNetJouetAvant2_1 : public TNetXiTransTypeAncien<TypeJouet, TypeNetJouetAvant2_1> {
 public:
  TS_CLASSE(TNetJouetAvant2_1, TNetXiTrans)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesJouet(r); }
  void ApresConversionDepuisNet(const TypeNetJouetAvant2_1&, TypeJouet& m, IPtr<IErreur>&,
                                int32_t) override {
    m.Couleur = CJ_Bleu;
  }
};

// Writes the older layout (test files only).
class TEncodeurJouetAvant2_1 : public TNetXiTransType<TypeJouet, TypeNetJouetAvant2_1> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesJouet(r); }
};

// The initial toy "Défaut", found by its label.
class TCreateurJouets : public TGestionnaireArticlesInitiaux {
 public:
  explicit TCreateurJouets(TBaseXi* ABase)
      : TGestionnaireArticlesInitiaux(true), FBase(static_cast<TBaseJouets*>(ABase)) {}
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    ++Appels();
    TXiJouets* t = FBase->Jouets;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      TypeJouet j;
      t->Lire(t->NumeroDeRang(i), j);
      if (j.Libelle == u"Défaut") return;
    }
    // Its class is required: none before the first class.
    if (ARechercheSeule || FBase->Classes->NbArticles() == 0) return;
    TypeJouet j;
    t->ValeursParDefaut(j);
    j.Libelle = u"Défaut";
    j.NumeroClasse = FBase->Classes->NumeroDeRang(1);
    t->CreerArticle(j);
  }
  static int& Appels() {
    static int n = 0;
    return n;
  }

 private:
  TBaseJouets* FBase;
};

// The declarations: classes and rooms since 1, toys since 2 (for the
// products outside 1..4, as product 4; never for the others), stored below
// 2.1 in the older layout (read by LAncienne).
inline std::vector<TDeclarationTableStockee> DeclarationsJouets(
    TNetBase::TConstructeurNetXi LAncienne = &ConstruireForme<TNetJouetAvant2_1>) {
  std::vector<TDeclarationTableStockee> d(3);
  d[0].Nom = u"CLASSES";
  d[0].ClasseTable = &TXiClassesNB::ClasseStatique();
  d[0].FormeCourante = &ConstruireForme<TNetClasseJ>;
  d[0].Depuis = {TypeVersion{1}, TypeVersion{1}, TypeVersion{1}, TypeVersion{1}};
  d[1].Nom = u"SALLES";
  d[1].ClasseTable = &TXiSallesJ::ClasseStatique();
  d[1].FormeCourante = &ConstruireForme<TNetSalleJ>;
  d[1].Depuis = d[0].Depuis;
  d[2].Nom = u"JOUETS";
  d[2].ClasseTable = &TXiJouets::ClasseStatique();
  d[2].FormeCourante = &ConstruireForme<TNetJouet>;
  d[2].FormesAnciennes = {{TypeVersion{2, 1}, LAncienne}};
  d[2].Depuis = {TypeVersion{99}, TypeVersion{99}, TypeVersion{99}, TypeVersion{2}};
  d[2].Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
    return Nouveau<TCreateurJouets>(b);
  };
  return d;
}

// The stored base of the toys over the tests' file layout.
class TNetBaseJouets : public TNetBaseNB {
 public:
  TS_CLASSE(TNetBaseJouets, TNetBaseNB)
  using TNetBaseNB::TNetBaseNB;
  void InstancierNetDonnees() override {
    for (const auto& d : Declarations) InstancierTable(*this, d);
    ++Instanciations;
  }
  IPtr<TNetBase> NouvelleInstance(uint32_t ANumero, TBaseXi* ABaseXi, uint32_t AEtats,
                                  IPtr<IPersonnalisationNetBase> APersonnalisation,
                                  TGestionnaireInvocateursMultiples* AGestionnaire) override {
    auto b = Nouveau<TNetBaseJouets>(ANumero, ABaseXi, AEtats, std::move(APersonnalisation),
                                     AGestionnaire);
    b->Declarations = Declarations;
    return b;
  }
  std::vector<TDeclarationTableStockee> Declarations = DeclarationsJouets();
};

// An in-memory base of toys and its stored base (freed in that order).
struct TBaseJouetsEssai {
  TBaseJouetsEssai() {
    Xi = CreerNonCompte<TBaseJouets>();
    Net = Nouveau<TNetBaseJouets>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()), &Notifications);
  }
  TBaseJouetsEssai(const TBaseJouetsEssai&) = delete;
  TBaseJouetsEssai& operator=(const TBaseJouetsEssai&) = delete;
  ~TBaseJouetsEssai() {
    Net = nullptr;
    Xi->Detruire();
  }
  // A new empty base at the program's version.
  void Nouvelle() {
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
  }
  template <class TForme>
  TForme* Forme(const char16_t* ANom) const {
    return dynamic_cast<TForme*>(Net->GetNetTableParNom(ANom));
  }

  TGestionnaireInvocateursMultiples Notifications;
  TBaseJouets* Xi;
  IPtr<TNetBaseJouets> Net;
};

}  // namespace tessaron::essai
