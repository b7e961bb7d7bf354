// The generic stored form of a table: memory records T, stored records TNet.
// Reading copies every field that the two records have under the same name
// and of the same type, turns a stored byte into a same-named memory
// enumeration (range-checked), translates the declared references (stored
// Ident -> memory number, directly or by kind through the base's kind map),
// then calls the table's own step. The bits of a copied set that lie outside
// its range are cleared. Writing does the mirror on a stored record
// that the caller has cleared. The plan of these copies is made once per form.
//
// A table's form class derives from TNetXiScoType<Type<X>, TypeNet<X>> (or
// TNetXiTransType), names itself with TS_CLASSE(TNet<X>, TNetXiSco) so that
// its errors name it, declares its references and overrides only the hooks
// of what its Part makes particular.
//
// Mode of a conversion: 0 new article (the memory record holds the table's
// initial values), 1 existing article (it holds the article's record), 2
// deletion: the conversions return at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/NetBase.h"
#include "database/NetXi.h"
#include "database/XiObj.h"
#include "foundation/noyau/Exceptions.h"
#include "school/forms/core/NetXiSco.h"

namespace tessaron {

// A reference of the stored record: the stored Ident field becomes the memory
// number field. The target is a table class, or, by kind, the table that the
// base associates with the value of the stored kind field (written back from
// the memory field of the same name), limited to the accepted kinds.
struct TReferenceStockee {
  const char16_t* ChampIdent = nullptr;
  const char16_t* ChampNumero = nullptr;
  const TClasse* Cible = nullptr;
  bool Obligatoire = false;
  bool AvecSubstitut = false;
  uint32_t Substitut = 0;
  const char16_t* ChampGenre = nullptr;
  const TInfoType* TypeGenre = nullptr;
  uint64_t GenresAcceptes = 0;  // bit n = kind n; 0: every kind
};

// The copies and translations between one memory and one stored record type,
// resolved against the form's base once.
class TPlanFormeStockee {
 public:
  // Raises EInvalidOperation when a reference names a missing field or one
  // that is not a Cardinal.
  TPlanFormeStockee(const TInfoType* AMemoire, const TInfoType* AStocke,
                    const std::vector<TReferenceStockee>& ARefs, TNetXi& AForme);
  void VersMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur) const;
  // With ASansCopiesDirectes, the copies of CopiesDirectes are left out.
  void VersStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                    bool ASansCopiesDirectes = false) const;
  // The fields copied as they are that no reference writes: a write may
  // take them from the memory record itself. Offsets from AOffsetMemoire and
  // AOffsetStocke, where the plan's records lie in the whole ones.
  std::vector<TCopieEcriture> CopiesDirectes(size_t AOffsetMemoire = 0,
                                             size_t AOffsetStocke = 0) const;
  // Whether VersStockage writes a field that overlaps bytes ADebut to AFin
  // of the whole stored record, the plan's own lying at AOffsetStocke.
  bool EcritDans(size_t ADebut, size_t AFin, size_t AOffsetStocke = 0) const;
  // Fields copied as they are (tests and diagnostics).
  size_t NombreCopies() const { return FCopies.size(); }
  // Each required reference of the memory record left at 0 takes the number
  // that ACible gives for its target table (fixtures and benchmarks that
  // build whole bases).
  void CompleterReferencesObligatoires(
      void* AMemoire, const std::function<uint32_t(TXiClientServeur_*)>& ACible) const;

 private:
  enum class TypeCopie : uint8_t { Valeur, OctetVersEnum };
  struct TCopie {
    size_t OffsetMemoire, OffsetStocke;
    const TInfoType* TypeMemoire;
    const TInfoType* TypeStocke;
    TypeCopie Genre;
    const char16_t* Nom;
    bool Directe;  // in CopiesDirectes
  };
  struct TReference {
    size_t OffsetIdent, OffsetNumero;
    TXiClientServeur_* Table;  // direct references
    bool Obligatoire, AvecSubstitut;
    uint32_t Substitut;
    // By kind.
    bool ParGenre;
    size_t OffsetGenreStocke, OffsetGenreMemoire;
    const TInfoType* TypeGenreStocke;
    const TInfoType* TypeGenreMemoire;
    const TInfoType* TypeGenre;
    uint64_t GenresAcceptes;
  };
  // A set copied from the stored record, at its memory offset: the bits
  // outside its range, which no value has, are cleared after the copy.
  struct TEnsembleCopie {
    size_t Offset;
    std::vector<uint8_t> Masque;  // per byte, the bits of values in range
  };
  // The copies of VersStockage, in order: plain bytes (Octets; those in a
  // row in both records at once, an enumeration's low byte for its stored
  // byte), texts, the others by their type's copy.
  struct TPasCopie {
    size_t OffsetMemoire, OffsetStocke;
    uint32_t Octets;
    bool Chaine;
    size_t Copie;  // in FCopies
  };
  TXiClientServeur_* TableDeReference(const TReference& r, const void* ARecord, bool AStocke) const;
  void AjouterEnsembles(size_t AOffset, const TInfoType* AType);
  std::vector<TPasCopie> PasCopies(bool ASansCopiesDirectes) const;

  TNetXi& FForme;
  std::vector<TCopie> FCopies;
  // VersStockage's copies, with the direct ones and without them.
  std::vector<TPasCopie> FPasCopies, FPasCopiesSansDirectes;
  std::vector<TEnsembleCopie> FEnsembles;
  std::vector<TReference> FReferences;
};

// What a generic stored form shows of its plan, whatever its records.
class IAvecPlanFormeStockee {
 public:
  virtual const TPlanFormeStockee& Plan() const = 0;

 protected:
  ~IAvecPlanFormeStockee() = default;
};

// T and TNet over the stored-table class TBase (TNetXiSco or TNetXiTrans).
template <class T, class TNet, class TBase>
class TFormeStockeeGenerique : public TBase, public IAvecPlanFormeStockee {
 public:
  using TBase::TBase;
  void AfterConstruction() override {
    TBase::AfterConstruction();
    std::vector<TReferenceStockee> LRefs;
    DeclarerReferences(LRefs);
    FPlan = std::make_unique<TPlanFormeStockee>(InfoType<T>(), InfoType<TNet>(), LRefs, *this);
  }
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& ASerialisateur) override {
    ASerialisateur = &DescriptionEnregistrement<TNet>();
  }
  // A stored table without memory table converts into a scratch record.
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override {
    if (AMode == 2) return;
    if (!AMemoire) {
      FSansTable = T();
      AMemoire = &FSansTable;
    }
    ConvertirDepuisNet(*static_cast<const TNet*>(AStocke), *static_cast<T*>(AMemoire), AErreur,
                       AMode);
  }
  // The caller has cleared the stored record (ConvertirEcriture).
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                           uint32_t ANumero, int32_t AMode) override {
    if (AMode == 2) return;
    ConvertirVersNet(*static_cast<const T*>(AMemoire), *static_cast<TNet*>(AStocke), AErreur,
                     ANumero, AMode);
  }
  virtual void ConvertirDepuisNet(const TNet& AStocke, T& AMemoire, IPtr<IErreur>& AErreur,
                                  int32_t AMode) {
    FPlan->VersMemoire(&AStocke, &AMemoire, AErreur);
    ApresConversionDepuisNet(AStocke, AMemoire, AErreur, AMode);
  }
  virtual void ConvertirVersNet(const T& AMemoire, TNet& AStocke, IPtr<IErreur>& AErreur,
                                uint32_t ANumero, int32_t AMode) {
    VersStockageSelonPlans(&AMemoire, &AStocke, AErreur, false);
    ApresConversionVersNet(AMemoire, AStocke, AErreur, ANumero, AMode);
  }
  const TPlanFormeStockee& Plan() const override { return *FPlan; }
  // The direct copies of the form's plan and of its sub-records' plans;
  // none when a plan writes a field that an earlier one copies (the later
  // write is the field's value).
  std::vector<TCopieEcriture> CopiesEcritureDepuisArticle() const override {
    if (!EcritureDepuisArticle()) return {};
    std::vector<TCopieEcriture> r = FPlan->CopiesDirectes();
    for (size_t k = 0; k < FSousPlans.size(); ++k) {
      for (const TCopieEcriture& c : r)
        for (size_t j = k; j < FSousPlans.size(); ++j)
          if (FSousPlans[j].Plan->EcritDans(c.OffsetStocke, c.OffsetStocke + c.Taille,
                                            FSousPlans[j].OffsetStocke))
            return {};
      const TSousPlan& p = FSousPlans[k];
      for (const TCopieEcriture& c : p.Plan->CopiesDirectes(p.OffsetMemoire, p.OffsetStocke))
        r.push_back(c);
    }
    return r;
  }
  bool ConversionSansCopiesReecriteEntiere() const override { return EcritureSelonPlansSeuls(); }
  void ConvertirEnStockageSansCopies(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur,
                                     uint32_t ANumero, int32_t AMode) override {
    if (AMode == 2) return;
    const T& m = *static_cast<const T*>(AMemoire);
    TNet& s = *static_cast<TNet*>(AStocke);
    VersStockageSelonPlans(&m, &s, AErreur, true);
    ApresConversionVersNet(m, s, AErreur, ANumero, AMode);
  }
  // The references this form declares.
  std::vector<TReferenceStockee> ReferencesDeclarees() {
    std::vector<TReferenceStockee> r;
    DeclarerReferences(r);
    return r;
  }

 protected:
  // The references of the stored record (called once, after construction).
  virtual void DeclarerReferences(std::vector<TReferenceStockee>&) {}
  // What the table's Part makes particular, after the generic steps.
  virtual void ApresConversionDepuisNet(const TNet&, T&, IPtr<IErreur>&, int32_t) {}
  virtual void ApresConversionVersNet(const T&, TNet&, IPtr<IErreur>&, uint32_t, int32_t) {}
  // A sub-record's plan, run by the write after the form's own and those
  // added before it: its memory record AOffsetMemoire bytes into the
  // article's record, its stored one AOffsetStocke into the stored record.
  // The form keeps the plan alive.
  void AjouterSousPlanEcriture(const TPlanFormeStockee& APlan, size_t AOffsetMemoire,
                               size_t AOffsetStocke) {
    FSousPlans.push_back({&APlan, AOffsetMemoire, AOffsetStocke});
  }
  // Whether the form keeps the generic ConvertirVersNet and its
  // ApresConversionVersNet neither reads nor writes the stored fields that
  // the plan copies as they are: a write by slices then encodes those from
  // the article's record, without copying them. False unless a form says so.
  virtual bool EcritureDepuisArticle() const { return false; }
  // Whether ApresConversionVersNet writes no stored field: the plans, which
  // write the same fields at every record, are the whole write. False unless
  // a form says so.
  virtual bool EcritureSelonPlansSeuls() const { return false; }

 private:
  struct TSousPlan {
    const TPlanFormeStockee* Plan;
    size_t OffsetMemoire, OffsetStocke;
  };
  void VersStockageSelonPlans(const T* AMemoire, TNet* AStocke, IPtr<IErreur>& AErreur,
                              bool ASansCopiesDirectes) const {
    FPlan->VersStockage(AMemoire, AStocke, AErreur, ASansCopiesDirectes);
    for (const TSousPlan& p : FSousPlans)
      p.Plan->VersStockage(reinterpret_cast<const char*>(AMemoire) + p.OffsetMemoire,
                           reinterpret_cast<char*>(AStocke) + p.OffsetStocke, AErreur,
                           ASansCopiesDirectes);
  }

  std::unique_ptr<TPlanFormeStockee> FPlan;
  std::vector<TSousPlan> FSousPlans;
  T FSansTable{};
};

template <class T, class TNet>
using TNetXiScoType = TFormeStockeeGenerique<T, TNet, TNetXiSco>;
template <class T, class TNet>
using TNetXiTransType = TFormeStockeeGenerique<T, TNet, TNetXiTrans>;

// An older layout: read only. Writing raises EInvalidOperation (the base is
// re-instantiated at the program's version before any write).
template <class T, class TNet, class TBase = TNetXiSco>
class TFormeStockeeAncienne : public TFormeStockeeGenerique<T, TNet, TBase> {
 public:
  using TFormeStockeeGenerique<T, TNet, TBase>::TFormeStockeeGenerique;
  void ConvertirVersNet(const T&, TNet&, IPtr<IErreur>&, uint32_t, int32_t) final {
    throw EInvalidOperation(u"Forme ancienne " + this->GetNom() + u" : écriture impossible");
  }
  // Never written from the articles either.
  std::vector<TCopieEcriture> CopiesEcritureDepuisArticle() const final { return {}; }
};

template <class T, class TNet>
using TNetXiScoTypeAncien = TFormeStockeeAncienne<T, TNet, TNetXiSco>;
template <class T, class TNet>
using TNetXiTransTypeAncien = TFormeStockeeAncienne<T, TNet, TNetXiTrans>;

// The constructor of a form class, as TNetBase::CreerNetXi takes it.
template <class TForme>
TNetXi* ConstruireForme(TNetBase* ABase, int32_t ALongueurVersion, const uint8_t* AVersion,
                        IPtr<ISessionDeTravail> ASession, const UString& ANom,
                        TXiClientServeur_* ATable, TBaseXi* ABaseXi) {
  return CreerNonCompte<TForme>(ABase, ALongueurVersion, AVersion, std::move(ASession), ANom,
                                ATable, ABaseXi);
}

}  // namespace tessaron
