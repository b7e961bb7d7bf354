// The named streams of an export (one per table file, in XML or dBASE form)
// and the collection that carries them together to the zip, the encrypted
// container or the upload, keyed by their names with the ASCII letters in
// lower case.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IFluxImportExport : public virtual IInterface {
  TS_INTERFACE(IFluxImportExport, "{981DE463-F41F-4F5D-9EEE-DD4BBD199869}");
  // A free description of the content (the structure text of a table).
  virtual UString GetDescription() = 0;
  // The file name under which the stream is stored.
  virtual UString GetNom() = 0;
  // The bytes; owned by the flow or by its creator, never by the caller.
  virtual TStream* GetStream() = 0;
  // A TDateTime, 0 when none.
  virtual double GetDate() = 0;
};

class TFluxImportExport : public TObjetInterfacable, public virtual IFluxImportExport {
 public:
  TS_CLASSE(TFluxImportExport, TObjetInterfacable)
  TS_INTERFACES(IFluxImportExport)
  // With AProprietaire, the flow frees AStream when it is destroyed.
  TFluxImportExport(UString ANom, TStream* AStream, bool AProprietaire, double ADate,
                    UString ADescription);
  ~TFluxImportExport() override;
  UString GetDescription() override { return FDescription; }
  UString GetNom() override { return FNom; }
  TStream* GetStream() override { return FStream; }
  double GetDate() override { return FDate; }

 private:
  bool FProprietaire;
  TStream* FStream;
  UString FNom;
  double FDate;
  UString FDescription;
};

// The flows of a collection in the order they were added, as they were when
// it was taken.
class TEnumerateurFluxImportExport {
 public:
  explicit TEnumerateurFluxImportExport(std::vector<IPtr<IFluxImportExport>> AFlux)
      : FFlux(std::move(AFlux)) {}
  bool MoveNext() { return ++FIndice < int64_t(FFlux.size()); }
  const IPtr<IFluxImportExport>& Current() const { return FFlux[size_t(FIndice)]; }
  auto begin() const { return FFlux.begin(); }
  auto end() const { return FFlux.end(); }

 private:
  std::vector<IPtr<IFluxImportExport>> FFlux;
  int64_t FIndice = -1;
};

struct ICollectionFluxImportExport : public virtual IInterface {
  TS_INTERFACE(ICollectionFluxImportExport, "{7B3ACB5B-4E35-40D6-83D7-40130F392EFF}");
  virtual int32_t GetNombre() = 0;
  virtual TEnumerateurFluxImportExport GetEnumerator() = 0;
  // The flow at AIndice from 0; nil when AIndice is not below the number.
  virtual IPtr<IFluxImportExport> GetFlux(int32_t AIndice) = 0;
  // The flow of the name (ASCII letters without case), or nil.
  virtual IPtr<IFluxImportExport> Chercher(UStringView ANom) = 0;
  // False, and nothing added, when a flow of the same key is there.
  virtual bool Ajouter(const IPtr<IFluxImportExport>& AFlux) = 0;
  virtual bool Contient(UStringView ANom) = 0;
};

class TCollectionFluxImportExport : public TObjetInterfacable,
                                    public virtual ICollectionFluxImportExport {
 public:
  TS_CLASSE(TCollectionFluxImportExport, TObjetInterfacable)
  TS_INTERFACES(ICollectionFluxImportExport)
  TCollectionFluxImportExport() : TObjetInterfacable(true) {}
  int32_t GetNombre() override { return int32_t(FListe.size()); }
  TEnumerateurFluxImportExport GetEnumerator() override {
    return TEnumerateurFluxImportExport(FListe);
  }
  IPtr<IFluxImportExport> GetFlux(int32_t AIndice) override;
  IPtr<IFluxImportExport> Chercher(UStringView ANom) override;
  bool Ajouter(const IPtr<IFluxImportExport>& AFlux) override;
  bool Contient(UStringView ANom) override { return Chercher(ANom) != nullptr; }

  // The key of a name: A to Z in lower case, every other character kept.
  static UString Cle(UStringView ANom);

 private:
  std::vector<IPtr<IFluxImportExport>> FListe;
  std::unordered_map<UString, IPtr<IFluxImportExport>> FDictionnaire;
};

}  // namespace tessaron
