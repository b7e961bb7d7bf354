// Parameter descriptions: how one parameter of a service method is found in a
// call and held while the call is marshalled, and the interface of the
// serialisers that write and read its value.
//
// A description (TInfoParametreServiceInvocable) carries what crosses the wire
// in its original form: the name, the 32-bit frame offset, the passing modes,
// the serialiser and two flags. In this program a call's arguments are not a
// 32-bit stack frame but a TCadreAppel: the address of each parameter's value,
// a value of the parameter's own C++ type, by the description's index. A
// serialiser works on such values once it is bound to the C++ type
// (LierTypeLocal): serialisers built here from a type description are bound
// from the start; serialisers read from another process are bound to the
// local interface's types before use.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

enum TypeModeParametre : uint8_t { mpEntrant, mpSortant, mpParReference };
TS_DECRIRE_ENUM(TypeModeParametre, mpEntrant, mpSortant, mpParReference)
// One byte: bit 0 in, bit 1 out, bit 2 by reference.
using TypeModesParametre = TEnsemble<TypeModeParametre, 0, 2>;

// The arguments of one call of a described method: for each parameter
// description of the method, in order (the result first when there is one),
// the address of its value; and the interface the call is made on.
struct TCadreAppel {
  IInterface* Interface = nullptr;
  void** Valeurs = nullptr;
  int32_t NombreValeurs = 0;
};

// The value of an open-array argument: its first element and its high index.
struct TypeTableauOuvert {
  void* PtrValeurs = nullptr;
  int32_t TailleMoinsUn = -1;
};

// Holds one value while a call is marshalled; made and destroyed by a
// serialiser (CreerConteneur, DetruireConteneur).
class TConteneurParametre {
 public:
  explicit TConteneurParametre(UString ANom) : FNom(std::move(ANom)) {}
  virtual ~TConteneurParametre() = default;
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  UString FNom;
  void* FAdresseValeur = nullptr;  // the held value
};

class TInfoParametreServiceInvocable;
class TypeListeInfoParametresServiceInvocable;

struct ISerialisateurParametre : public virtual IInterface {
  TS_INTERFACE(ISerialisateurParametre, "{BAC53061-D6D5-4963-857D-48129418906F}");
  // A new holder for one value; destroy it with DetruireConteneur.
  virtual TConteneurParametre* CreerConteneur(const UString& ANom) = 0;
  // Clears the held value (freeing it when asked) and frees the holder.
  virtual void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) = 0;
  // Clears the held value as DetruireConteneur would but keeps the holder
  // for another value; false, leaving the holder untouched, when the holder
  // keeps more than its value (it must then be destroyed).
  virtual bool ViderConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) = 0;
  // Exchange what a parameter needs of the other arguments of the same call.
  virtual void LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                           TConteneurParametre* AConteneur) = 0;
  virtual void EcrireAutresParametresSurPile(TCadreAppel& ACadre,
                                             TConteneurParametre* AConteneur) = 0;
  // Copies one value, freeing what the destination held when asked.
  virtual void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) = 0;
  // Returns a value to its empty state, freeing it when asked.
  virtual void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) = 0;
  virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                      bool ASurPlace) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                      bool ASurPlace) = 0;
  // Bytes of one value in the original 32-bit memory.
  virtual int32_t TailleMemoire() = 0;
};

struct ISerialisateurAvecSousParametres : public virtual IInterface {
  TS_INTERFACE(ISerialisateurAvecSousParametres, "{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
  virtual void GetListeInfoParametreDeNom(const UString& ANom,
                                          TypeListeInfoParametresServiceInvocable& AListe) = 0;
};

// A list of parameter descriptions. An owning list frees its descriptions
// when emptied or destroyed; a copy never owns (it names the same
// descriptions), a move takes the ownership along.
class TypeListeInfoParametresServiceInvocable {
 public:
  explicit TypeListeInfoParametresServiceInvocable(bool AProprietaire = false)
      : FProprietaireInfoParametres(AProprietaire) {}
  ~TypeListeInfoParametresServiceInvocable() { Vider(); }
  TypeListeInfoParametresServiceInvocable(const TypeListeInfoParametresServiceInvocable& AAutre)
      : FInfoParametres(AAutre.FInfoParametres), FProprietaireInfoParametres(false) {}
  TypeListeInfoParametresServiceInvocable& operator=(
      const TypeListeInfoParametresServiceInvocable& AAutre);
  TypeListeInfoParametresServiceInvocable(
      TypeListeInfoParametresServiceInvocable&& AAutre) noexcept;
  TypeListeInfoParametresServiceInvocable& operator=(
      TypeListeInfoParametresServiceInvocable&& AAutre) noexcept;

  // Creates n descriptions at the end (owned when the list owns); the index of the first.
  int32_t CreerInfoParametres(int32_t ANombre);
  void AjouterInfoParametre(TInfoParametreServiceInvocable* AInfo);
  void Vider();
  int32_t Nombre() const { return static_cast<int32_t>(FInfoParametres.size()); }
  TInfoParametreServiceInvocable* operator[](int32_t AIndice) const {
    return FInfoParametres[static_cast<size_t>(AIndice)];
  }

  // The count, then each description.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const;
  // Reads the count (checked against what the stream holds, else EReadError),
  // empties the list, becomes owner and reads that many descriptions.
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat);
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const;
  // The path of descriptions named by a dotted name ("AParam.Champ"), from
  // the deepest to the head; each step compared without regard to case. Empty
  // when a step names nothing or reaches a serialiser without sub-parameters.
  void GetListeInfoParametreDeNom(const UString& ANom,
                                  TypeListeInfoParametresServiceInvocable& AListe) const;

  std::vector<TInfoParametreServiceInvocable*> FInfoParametres;
  bool FProprietaireInfoParametres;
};

class TInfoParametreServiceInvocable {
 public:
  TInfoParametreServiceInvocable() = default;
  TInfoParametreServiceInvocable(const TInfoParametreServiceInvocable&) = delete;
  TInfoParametreServiceInvocable& operator=(const TInfoParametreServiceInvocable&) = delete;

  // The value's address in the call: its slot of the frame.
  void* GetAdresseValeurSurPile(const TCadreAppel& ACadre) const;
  void SetAdresseValeurSurPile(TCadreAppel& ACadre, void* AAdresse) const;
  // A field's address within the record value at ARecord.
  void* GetAdresseValeurDansRecord(void* ARecord) const {
    return static_cast<char*>(ARecord) + FOffsetLocal;
  }
  // True when the modes are exactly in and out (the value returns in place).
  bool RetourSurPlace() const;

  TConteneurParametre* CreerConteneurEx() const;
  void DetruireConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur) const;
  // Clears the holder for another call of the same method as destroying it
  // would; false (holder untouched) when it must be destroyed instead.
  bool ViderConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur) const;
  void LireAutresParametresSurPileEx(const TCadreAppel& ACadre,
                                     TConteneurParametre* AConteneur) const;
  void EcrireAutresParametresSurPileEx(TCadreAppel& ACadre, TConteneurParametre* AConteneur) const;
  void CopierMemoireEx(const void* APtrSrc, void* APtrDst, bool ALibererDst) const;
  void ReinitialiserMemoireEx(void* APtrValeur, bool ALibererValeur) const;
  void ConteneurVersFormateurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                bool ASurPlace) const;
  void FormateurVersConteneurEx(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                bool ASurPlace) const;
  int32_t TailleMemoireEx() const;
  // TailleMemoireEx rounded up to a multiple of 4.
  int32_t TailleSurPile() const;

  // Sets the serialiser; one not yet bound is bound to the parameter's type.
  void SetSerialisateur(const IPtr<ISerialisateurParametre>& ASerialisateur);
  // Binds the description and its serialiser to a type of this program.
  void LierTypeLocal(const TInfoType* AType);

  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat);
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const;

  UString FNom;
  int32_t FOffset = 0;  // in the original 32-bit frame, or in the record for a field
  TypeModesParametre FModes;
  IPtr<ISerialisateurParametre> FSerialisateur;
  bool FNePasLibererLaValeur = false;
  bool FPlusieursParametres = false;

  // In this program only (never serialised): the index of the value's
  // address in a call frame (method parameters), the byte offset of the
  // value in its record (fields), and the C++ type of the value.
  int32_t FIndiceCadre = -1;
  size_t FOffsetLocal = 0;
  const TInfoType* FType = nullptr;

 private:
  ISerialisateurParametre* Serialisateur() const;
};

// A holder destroyed at the end of its scope (with or without freeing its value).
class TConteneurTemporaire {
 public:
  TConteneurTemporaire(const TInfoParametreServiceInvocable& AInfo, bool ALibererValeur)
      : FInfo(AInfo), FConteneur(AInfo.CreerConteneurEx()), FLiberer(ALibererValeur) {}
  ~TConteneurTemporaire() { FInfo.DetruireConteneurEx(FConteneur, FLiberer); }
  TConteneurTemporaire(const TConteneurTemporaire&) = delete;
  TConteneurTemporaire& operator=(const TConteneurTemporaire&) = delete;
  TConteneurParametre* operator->() const { return FConteneur; }
  TConteneurParametre* get() const { return FConteneur; }

 private:
  const TInfoParametreServiceInvocable& FInfo;
  TConteneurParametre* FConteneur;
  bool FLiberer;
};

}  // namespace tessaron
