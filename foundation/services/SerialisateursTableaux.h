// The serialisers of arrays: dynamic arrays and open arrays (a count, then
// each element), and fixed-size arrays (each element, without count). Each
// writes and reads its elements through one element description.
#pragma once

#include <cstdint>

#include "foundation/serialisation/Serialisation.h"
#include "foundation/services/InfoParametreServiceInvocable.h"
#include "foundation/services/SerialisateurParametreBase.h"

namespace tessaron {

// Base of the array serialisers: one element description "Elements".
class TSerialisateurParametreTableau : public TSerialisateurParametre,
                                       public virtual ISerialisateurAvecSousParametres {
 public:
  TS_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)
  TS_INTERFACES(ISerialisateurAvecSousParametres)
  TSerialisateurParametreTableau();

  void SetSerialisateurElement(const IPtr<ISerialisateurParametre>& ASerialisateur);
  TInfoParametreServiceInvocable* InfoElement() const { return FListeElement[0]; }
  // The holder of one element, kept by an array's holder.
  virtual TConteneurParametre* GetConteneurElement(TConteneurParametre* AConteneur);

  void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
  bool ViderConteneur(TConteneurParametre*, bool) override { return false; }
  void LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                   TConteneurParametre* AConteneur) override;
  void EcrireAutresParametresSurPile(TCadreAppel& ACadre, TConteneurParametre* AConteneur) override;
  // The element description.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void GetListeInfoParametreDeNom(const UString& ANom,
                                  TypeListeInfoParametresServiceInvocable& AListe) override;

 protected:
  int64_t TailleMinimaleElement() const;
  TypeListeInfoParametresServiceInvocable FListeElement{true};
};

// A dynamic array (std::vector of the element type): its length, then each element.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
 public:
  TS_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
  explicit TSerialisateurParametreTableauDynamique(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // A count that is negative, above what the stream still holds or above four
  // times the stream's size raises EReadError before anything is allocated.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override { return 4; }
};

// An open array (TypeTableauOuvert over elements of the bound type): its high
// index (-1 when empty), then each element. The holder keeps the elements read.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
 public:
  TS_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
  explicit TSerialisateurParametreTableauOuvert(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // The same checks of the count as the dynamic array.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return 8; }
  // AType is the type of the elements.
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override { return 4; }
};

// FNombreElements elements in place (std::array), without count.
class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
 public:
  TS_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
  explicit TSerialisateurParametreTableauTailleFixe(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override;
  // The element description, then FNombreElements.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override;

  int32_t FNombreElements = 0;
};

}  // namespace tessaron
