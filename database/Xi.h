// The typed table: TXiClientServeur<T> over a record type T (a struct
// described with TS_DECRIRE_RECORD, beginning with its Ident). Every table
// class of a base derives from it, declares its indexes in its constructor
// (DeclarerIndex), its references in DeclarerReferencements and its defaults
// in ValeursParDefaut, and carries its original class name (TS_CLASSE):
//
//   class TXiClasses : public TXiClientServeur<TypeClasse> {
//     TS_CLASSE(TXiClasses, TXiClientServeur<TypeClasse>)
//    public:
//     TXiClasses() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }
//   };
//
// Tables are created with CreerNonCompte<T>() and freed with Detruire().
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "database/XiCS.h"

namespace tessaron {

template <class T>
class TXiClientServeur : public TXiClientServeur_ {
 public:
  using TypeEnregistrement = T;
  using Parent = TXiClientServeur_;
  // Named from the record's described name (that of its description), not
  // from InfoType<T>(): the vtable, so this function, is instantiated in
  // every unit that uses the table, and the whole description with it.
  static const TClasse& ClasseStatique() {
    static const UString LNom = UString(u"TXiClientServeur<") + detail::NomDecrit<T>() + u">";
    static const TClasse LClasse{LNom.c_str(), &TXiClientServeur_::ClasseStatique(), nullptr,
                                 nullptr};
    return LClasse;
  }
  const TClasse& Classe() const override {
    return FClasseNominale ? *FClasseNominale : ClasseStatique();
  }

  TXiClientServeur() : TXiClientServeur_(DescriptionEnregistrement<T>()) {}

  // --- Typed access.
  uint32_t CreerArticle(T& AEnregistrement) {
    return TXiClientServeur_::CreerArticle(&AEnregistrement);
  }
  bool Modifier(uint32_t ANumero, T& AEnregistrement) {
    return TXiClientServeur_::Modifier(ANumero, &AEnregistrement);
  }
  TArticleXi<T>* GetArticle(uint32_t ANumero, int AMode) const {
    return static_cast<TArticleXi<T>*>(TCustomXi::GetArticle(ANumero, AMode));
  }
  TArticleXi<T>* GetArticleExistant(uint32_t ANumero) const { return GetArticle(ANumero, 1); }
  // The record of an existing article, none otherwise.
  const T* TrouverArticle(uint32_t ANumero) const {
    return static_cast<const T*>(Enregistrement(ANumero));
  }
  bool ArticleAbsent(uint32_t ANumero) const { return !ArticleExiste(ANumero); }
  // False and the cleared record when absent.
  bool Lire(uint32_t ANumero, T& AEnregistrement) const {
    return LireArticle(ANumero, &AEnregistrement);
  }
  // Raises EExceptionArticleInexistant when absent.
  void LireExistant(uint32_t ANumero, T& AEnregistrement) const {
    AEnregistrement = GetArticleExistant(ANumero)->Enregistrement;
  }
  // The article's record (the default one when absent).
  const T& Article(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Enregistrement; }
  TGestionCourant<T>* Courant() { return static_cast<TGestionCourant<T>*>(GestionCourant()); }

  // --- Walks: each step loads the current record (the default one at the end).
  TParcoursIndex DebutParcours() {
    TParcoursIndex p;
    p.InitDebut(IndexCreation());
    return p;
  }
  TParcoursIndex DebutParcoursSurCle(TIndexComparaison_* AIndex, const T& ACle, int ANiveau) {
    TParcoursIndex p;
    p.InitSurCle(AIndex, &ACle, ANiveau);
    return p;
  }
  bool ParcoursSuivant(TParcoursIndex& AParcours, const T*& AArticle) const {
    const bool r = AParcours.Suivant();
    AArticle = &Article(AParcours.NumeroCourant);
    return r;
  }
  bool ParcoursSuivantDepuis(TParcoursIndex& AParcours, T& ABuffer) const {
    return AParcours.SuivantEtLire(&ABuffer);
  }

  // --- Declarations.
  TIndexComparaison_* DeclarerIndex(bool AUnique, const std::vector<UString>& AChamps) {
    return DeclarerIndexFiltre(AChamps, DeclIndex(AUnique));
  }
  TIndexComparaison_* DeclarerIndexFiltre(const std::vector<UString>& AChamps,
                                          TFiltreIndex AFiltre) {
    auto c = std::make_unique<TComparateurChamps>();
    c->CreerDepuisChamps(AChamps, GetInfosChamps());
    return TIndexComparaison_::CreateParChamps(this, std::move(AFiltre), std::move(c));
  }
  // The same from a list written at the call ({u"Nom"}): no string is made
  // for the names (a braced list takes these forms first).
  TIndexComparaison_* DeclarerIndex(bool AUnique, std::initializer_list<UStringView> AChamps) {
    return DeclarerIndexFiltre(AChamps, DeclIndex(AUnique));
  }
  TIndexComparaison_* DeclarerIndexFiltre(std::initializer_list<UStringView> AChamps,
                                          TFiltreIndex AFiltre) {
    auto c = std::make_unique<TComparateurChamps>();
    c->CreerDepuisChamps(std::span<const UStringView>(AChamps.begin(), AChamps.size()),
                         GetInfosChamps());
    return TIndexComparaison_::CreateParChamps(this, std::move(AFiltre), std::move(c));
  }

  // Clears the record; tables set their defaults after calling it.
  virtual void ValeursParDefaut(T& AEnregistrement) { AEnregistrement = T(); }
  void InitialiserArticle(void* AEnregistrement) override {
    ValeursParDefaut(*static_cast<T*>(AEnregistrement));
  }

  TXiClientServeur_* CreerTableVide() const override {
    return CreerNonCompte<TXiClientServeur<T>>(this);
  }

 protected:
  ~TXiClientServeur() override = default;
  TIndexComparaison_* CreerIndexIdent(bool AUnique) override {
    if (!ChampIdent()) return nullptr;
    return DeclarerIndex(AUnique, {u"ident"});
  }
  TGestionCourant_* CreerGestionCourant() override { return new TGestionCourant<T>(this); }

 private:
  template <class U, class... A>
  friend U* CreerNonCompte(A&&... AArgs);
  // An empty copy of AModele's table: its class and its kind of Ident index.
  explicit TXiClientServeur(const TXiClientServeur* AModele)
      : TXiClientServeur_(DescriptionEnregistrement<T>()), FClasseNominale(&AModele->Classe()) {
    FGenreIndexIdentImpose = AModele->GenreIndexIdent();
  }
  const TClasse* FClasseNominale = nullptr;
};

}  // namespace tessaron
