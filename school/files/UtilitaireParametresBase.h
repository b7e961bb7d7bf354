// What a closed base file says about itself, read without loading the base:
// a throw-away file base is made beside the open bases, at the first free
// rank of their list, and only the file's header and parameter sets are read
// into it; the identity card or the base identifier is then taken from the
// school base's properties. The same can be done for the base held in a zip
// archive, extracted into the private temporary folder for the reading.
//
// Main thread only. A utility makes its rank the current base rank while it
// lives; utilities are scoped objects, destroyed in reverse order of their
// creation (the current-rank stack), also when an exception unwinds.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IInstanciateurBase;
struct IListeNetBasesEtendue;
class TNetBase;
class TBaseXiSco;
class TCarteIdentiteBaseSco;

// True when either text is empty, when the card AStrCarteIdentite names no
// base of origin, or when the name it records equals ANomBase without regard
// to case (French rules); a card that does not read names none.
bool VerifierNomBaseOriginal(const UString& AStrCarteIdentite, const UString& ANomBase);

// Pushes the current base rank on its stack; pops it back when destroyed.
class TGardeRangBaseCourante {
 public:
  TGardeRangBaseCourante();
  ~TGardeRangBaseCourante();
  TGardeRangBaseCourante(const TGardeRangBaseCourante&) = delete;
  TGardeRangBaseCourante& operator=(const TGardeRangBaseCourante&) = delete;
};

class TUtilitaireParametresBase {
 public:
  // Makes the file base of the utility with AInstanciateurBase (the list's
  // default one when nil) at the first free rank above 0 of the list of open
  // bases registered in the service locator, and makes that rank current.
  // Raises EInvalidOperation without list; on any failure the current rank
  // is restored and the list keeps no base of the utility.
  TUtilitaireParametresBase(const UString& ANomFichier,
                            const IPtr<IInstanciateurBase>& AInstanciateurBase);
  // Closes the file, removes the base from the list, restores the current rank.
  virtual ~TUtilitaireParametresBase();
  TUtilitaireParametresBase(const TUtilitaireParametresBase&) = delete;
  TUtilitaireParametresBase& operator=(const TUtilitaireParametresBase&) = delete;

  // Reads the file's header and parameter sets into the file base, no table:
  // false when the file is missing, is no base file of the base's kind or
  // does not read.
  bool LireParametres();
  // The card of the file: empty unless the file exists and its parameters read.
  UString GetCarteIdentite();
  virtual UString GetStrCarteIdentite() = 0;
  // The base class accepts any card.
  virtual bool VerifierNomBaseOriginal(const UString& AStrCarteIdentite, const UString& ANomBase);

  int32_t RangBase() const { return FRangBase; }
  TNetBase* NetBase() const { return FNetBase; }
  const UString& NomFichier() const { return FNomFichier; }

 private:
  TGardeRangBaseCourante FGardeRang;  // first member: unwound last
  IPtr<IListeNetBasesEtendue> FListe;
  // Holds the instanciator while its base lives.
  IPtr<IInstanciateurBase> FInstanciateur;
  int32_t FRangBase = -1;
  TNetBase* FNetBase = nullptr;  // owned by the list
  UString FNomFichier;
};

class TUtilitaireParametresBaseSco : public TUtilitaireParametresBase {
 public:
  using TUtilitaireParametresBase::TUtilitaireParametresBase;

  // The card held by the school base's properties.
  UString GetStrCarteIdentite() override;
  // The free function above.
  bool VerifierNomBaseOriginal(const UString& AStrCarteIdentite, const UString& ANomBase) override;
  // The school base of the file base; nil when it is none.
  TBaseXiSco* GetBaseXiSco() const;
  // The base identifier held by the school base's properties; 0 without them.
  uint32_t GetIdentificateurBase() const;
};

// --- Functions over a file. AInstanciateurBase makes the throw-away base
// (the list's default instanciator when nil).

// ACarte: the file's card, empty when the file is missing or its parameters
// do not read (false then). True when the card's base name of origin is
// absent or is ANomBaseOriginal (VerifierNomBaseOriginal). Never raises.
bool LireEtVerifierCarteIdentite(const UString& ANomFichier, UString& ACarte,
                                 const UString& ANomBaseOriginal,
                                 const IPtr<IInstanciateurBase>& AInstanciateurBase);
// The same for the first entry of the zip AArchive whose extension is
// AExtension (without regard to case): false without one or when the
// archive does not read. Never raises; leaves no extracted file.
bool LireEtVerifierCarteIdentiteDansArchive(const UString& AArchive, const UString& AExtension,
                                            UString& ACarte, const UString& ANomBaseOriginal,
                                            const IPtr<IInstanciateurBase>& AInstanciateurBase);
// AStrCarte: the file's card, empty when the file is missing or its
// parameters do not read; ACarte is read from it when it is not empty.
// Failures of the list or the instanciator go to the caller.
void LireCarteIdentiteBase(const UString& ANomFichier, TCarteIdentiteBaseSco& ACarte,
                           UString& AStrCarte, const IPtr<IInstanciateurBase>& AInstanciateurBase);
// The same for the first entry of the archive with the extension; AStrCarte
// stays empty without one or on any failure. Never raises; leaves no
// extracted file.
void LireCarteIdentiteBaseDansArchive(const UString& AArchive, const UString& AExtension,
                                      TCarteIdentiteBaseSco& ACarte, UString& AStrCarte,
                                      const IPtr<IInstanciateurBase>& AInstanciateurBase);
// The base identifier of a closed file, read with the auxiliary base
// instanciator of the list of open bases; 0 when the file's parameters do
// not read. Raises when there is no list or no auxiliary instanciator.
uint32_t LireIdentificateurBase(const UString& ANomFichier);

}  // namespace tessaron
