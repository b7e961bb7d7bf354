// The school table: TXiSco<T>, the typed table of the object database
// (TXiClientServeur<T>) as every table of the school base uses it. A table
// unit TableSco_X holds the record TypeX, the class TXiX_Base (indexes in its
// constructor, references in DeclarerReferencements, forbidden values in
// DeclarerValeursInterdites) and the class TXiX (lookups, defaults in
// ValeursParDefaut, protections in PeutModifier and PeutSupprimer):
//
//   class TXiExemple_Base : public TXiSco<TypeExemple> {
//     TS_CLASSE(TXiExemple_Base, TXiSco<TypeExemple>)
//    public:
//     TXiExemple_Base() : TXiSco<TypeExemple>(1) {
//       FIndexCode = CreerIndex(true, {u"Code"});
//       FIndexOrigine = CreerIndexDeclare({u"OrigineCreation"},
//       &TXiExemple_Base::FiltreIndexOrigineCreation); DeclarerIndexOrigine(FIndexOrigine);
//     }
//     virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeExemple& A) const = 0;
//   };
//
// Beside its rows, a table may keep designated article numbers (its empty
// row, its predefined rows), one per slot: they are 0 when the table is
// created, after Vider and once their row is deleted, and each transaction
// level saves them with the table's own state, so that a rollback gives back
// the numbers of the level.
//
// Predefined rows: a table whose rows have an origin (OrigineCreation, its
// first value a user's row) indexes it with CreerIndexDeclare, a user's row
// left out and every predefined origin unique, declares that index
// (DeclarerIndexOrigine) and finds the row of an origin with GetNumeroStd
// (none for an origin the declaration does not make unique).
// The initial-rows step protects the rows it found or made
// (ProtegerArticle): PeutModifier and PeutSupprimer refuse them (only
// PeutSupprimer once ProtegerSuppressionSeulement was called). The protected
// set, in the order of protection, lives beside the designated numbers:
// empty when the table is created, after Vider and without a deleted row,
// and given back by a rollback.
//
// Tables are used on the main thread only and take no lock; debug builds
// check that every change comes from the thread that built the table.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

#include "database/Xi.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

// The state of a school table's level: the generic table's, the designated
// numbers and the protected set. Out of the template: one type for all the
// tables, whose code every unit that uses tables instantiates once, not once
// per record type.
struct TEtatXiSco : TEtatXi {
  std::unique_ptr<TEtatXi> EtatTable;
  std::vector<uint32_t> NumerosDesignes;
  std::vector<uint32_t> Proteges;
};

// No class of its own: the tables derived from it carry theirs.
template <class T>
class TXiSco : public TXiClientServeur<T> {
 public:
  explicit TXiSco(size_t ANbNumerosDesignes = 0) : FNumerosDesignes(ANbNumerosDesignes, 0) {}

  // The index of the fields (most significant first, "!" for a descending
  // field), every row unique or every row not unique.
  TIndexComparaison_* CreerIndex(bool AUnique, const std::vector<UString>& AChamps) {
    return this->DeclarerIndex(AUnique, AChamps);
  }
  TIndexComparaison_* CreerIndex(bool AUnique, std::initializer_list<UStringView> AChamps) {
    return this->DeclarerIndex(AUnique, AChamps);
  }
  // The index of the fields where the table's declaration function gives
  // each row its mode (left out, unique, not unique).
  template <class TTable>
  TIndexComparaison_* CreerIndexDeclare(const std::vector<UString>& AChamps,
                                        TypeModeIndexation (TTable::*ADeclaration)(const T&)
                                            const) {
    struct TContexte {
      const TTable* Table;
      TypeModeIndexation (TTable::*Declaration)(const T&) const;
    };
    auto c = std::make_shared<const TContexte>(
        TContexte{static_cast<const TTable*>(this), ADeclaration});
    TFonctionFiltreIndex f = [](const void* AContexte, const void* AEnregistrement) {
      const auto* x = static_cast<const TContexte*>(AContexte);
      return (x->Table->*x->Declaration)(*static_cast<const T*>(AEnregistrement));
    };
    return this->DeclarerIndexFiltre(AChamps, TFiltreIndex{f, c.get(), c});
  }

  // The first row of the key (all the index's fields) in a row-declared
  // index, when the declaration makes that key unique; 0 for a key that the
  // index leaves out or that any number of rows may share.
  uint32_t ChercherSiUnique(TIndexComparaison_* AIndex, const T& ACle) {
    if (AIndex->Filtre()(&ACle) != modeUnique) return 0;
    return AIndex->Chercher(&ACle, 0);
  }

  // The protected rows, in the order of protection.
  const std::vector<uint32_t>& ArticlesProteges() const { return FProteges; }
  bool EstProtege(uint32_t ANumero) const {
    return ANumero != 0 &&
           std::find(FProteges.begin(), FProteges.end(), ANumero) != FProteges.end();
  }
  // 0, a number that is no row and a row already protected are ignored. A
  // change of the table: a pending transaction level becomes real first.
  void ProtegerArticle(uint32_t ANumero) {
    VerifierThread();
    if (ANumero == 0 || !this->ArticleExiste(ANumero) || EstProtege(ANumero)) return;
    this->ConcretiserTransaction();
    FProteges.push_back(ANumero);
  }
  void AjouterArticleProtege(uint32_t ANumero) { ProtegerArticle(ANumero); }
  // The initial-rows step starts the set afresh.
  void ViderArticlesProteges() {
    VerifierThread();
    if (FProteges.empty()) return;
    this->ConcretiserTransaction();
    FProteges.clear();
  }
  bool PeutModifier(uint32_t ANumero) override {
    return (FSuppressionSeulementProtegee || !EstProtege(ANumero)) &&
           TXiClientServeur<T>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstProtege(ANumero) && TXiClientServeur<T>::PeutSupprimer(ANumero);
  }

  // The row of a predefined origin through the index of origins the table
  // declared (DeclarerIndexOrigine), searched only when the index's
  // declaration makes that origin unique: 0 when none, without that index,
  // for an origin that several rows may share or that the index leaves out,
  // and at once for the user's origin (the first value).
  template <class TOrigine>
  uint32_t GetNumeroStd(TOrigine AOrigine) {
    if (!FIndexOrigine || AOrigine == TOrigine{}) return 0;
    T LCle;
    LCle.OrigineCreation = AOrigine;
    return ChercherSiUnique(FIndexOrigine, LCle);
  }

  // The designated numbers go back to 0 and the protected set empties with
  // the rows.
  void Vider() override {
    VerifierThread();
    TXiClientServeur<T>::Vider();
    std::fill(FNumerosDesignes.begin(), FNumerosDesignes.end(), 0u);
    FProteges.clear();
  }
  uint32_t DoCreer(const void* AEnregistrement) override {
    VerifierThread();
    return TXiClientServeur<T>::DoCreer(AEnregistrement);
  }
  uint32_t DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements) override {
    VerifierThread();
    return TXiClientServeur<T>::DoCreerEnBlocDeplace(AEnregistrements);
  }
  bool DoModifier(uint32_t ANumero, const void* AEnregistrement) override {
    VerifierThread();
    return TXiClientServeur<T>::DoModifier(ANumero, AEnregistrement);
  }
  // A deleted row is designated and protected no more: its number, reused
  // by a later row, would designate or protect that row.
  bool DoSupprimer(uint32_t ANumero) override {
    VerifierThread();
    if (!TXiClientServeur<T>::DoSupprimer(ANumero)) return false;
    for (uint32_t& n : FNumerosDesignes)
      if (n == ANumero) n = 0;
    std::erase(FProteges, ANumero);
    return true;
  }

 protected:
  ~TXiSco() override = default;

  // The index of origins that GetNumeroStd searches.
  void DeclarerIndexOrigine(TIndexComparaison_* AIndex) { FIndexOrigine = AIndex; }
  // The protected rows may be modified; their deletion only is refused.
  void ProtegerSuppressionSeulement() { FSuppressionSeulementProtegee = true; }

  size_t NbNumerosDesignes() const { return FNumerosDesignes.size(); }
  // 0 for a slot out of range.
  uint32_t NumeroDesigne(size_t ASlot) const {
    return ASlot < FNumerosDesignes.size() ? FNumerosDesignes[ASlot] : 0;
  }
  // A slot out of range is ignored. A change of the table: a pending
  // transaction level becomes real first.
  void DesignerNumero(size_t ASlot, uint32_t ANumero) {
    VerifierThread();
    if (ASlot >= FNumerosDesignes.size()) return;
    this->ConcretiserTransaction();
    FNumerosDesignes[ASlot] = ANumero;
  }
  // ANumero is a row and one of the designated numbers.
  bool EstNumeroDesigne(uint32_t ANumero) const {
    if (ANumero == 0 || !this->ArticleExiste(ANumero)) return false;
    for (uint32_t n : FNumerosDesignes)
      if (n == ANumero) return true;
    return false;
  }

  std::unique_ptr<TEtatXi> CreerEtatNiveau() const override {
    auto e = std::make_unique<TEtatXiSco>();
    e->EtatTable = TXiClientServeur<T>::CreerEtatNiveau();
    return e;
  }
  // The generic fields are also kept in the level's own state, which a
  // commit reads and updates (the enclosing level, the pending levels).
  void SauverEtat(TEtatXi& AEtat) const override {
    auto& e = static_cast<TEtatXiSco&>(AEtat);
    TXiClientServeur<T>::SauverEtat(*e.EtatTable);
    e.InfosTransaction = e.EtatTable->InfosTransaction;
    e.NbTransactionsEnAttente = e.EtatTable->NbTransactionsEnAttente;
    e.NbArticles = e.EtatTable->NbArticles;
    e.NumerosDesignes = FNumerosDesignes;
    e.Proteges = FProteges;
  }
  void AssignerEtat(const TEtatXi& AEtat) override {
    const auto& e = static_cast<const TEtatXiSco&>(AEtat);
    TXiClientServeur<T>::AssignerEtat(*e.EtatTable);
    TCustomXi::AssignerEtat(AEtat);
    FNumerosDesignes = e.NumerosDesignes;
    FProteges = e.Proteges;
  }

  void VerifierThread() const { assert(std::this_thread::get_id() == FThread); }

 private:
  std::vector<uint32_t> FNumerosDesignes;
  std::vector<uint32_t> FProteges;
  bool FSuppressionSeulementProtegee = false;
  TIndexComparaison_* FIndexOrigine = nullptr;
  std::thread::id FThread = std::this_thread::get_id();
};

}  // namespace tessaron

// The table of a record that holds only its Ident: the record Type<Nom>
// and the table TXi<Nom>, with no index, reference or argument.
#define TS_TABLE_SCO_IDENT(Nom)                           \
  struct Type##Nom {                                      \
    uint32_t Ident = 0;                                   \
  };                                                      \
  TS_DECRIRE_RECORD(Type##Nom, (Ident))                   \
  class TXi##Nom : public ::tessaron::TXiSco<Type##Nom> { \
   public:                                                \
    TS_CLASSE(TXi##Nom, ::tessaron::TXiSco<Type##Nom>)    \
    TXi##Nom() = default;                                 \
                                                          \
   protected:                                             \
    ~TXi##Nom() override = default;                       \
  };
