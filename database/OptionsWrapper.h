// Options wrappers: an options record (a process-wide record of switches with
// build-time defaults) bound, option by dotted name, to two property trees
// (current values and defaults) and to its XML options file beside the
// program, "<options name>_<program>_POD.xml". At start-up each record gets
// its defaults, then ChargerDepuisFichier lets the file override them; a
// damaged file is deleted and never fails the start. The option list of a
// record comes from its type description (TS_DECRIRE_RECORD) and its table of
// descriptions. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

enum TypeModeLiaison : uint8_t { mlInitWrapper, mlValidWrapper };

// One option of a record: its dotted name and its description.
struct TypeDescriptionOption {
  const char16_t* Nom;
  const char16_t* Description;
};

struct TAutreInfo {
  UString Description;
  UString StrDuType;               // enumeration or set type; empty otherwise
  std::vector<UString> ListeEnum;  // member names by ordinal
  int32_t MinEnum = 0;
};

struct TypeInfoOpt {
  UString Name;
  UString Descr;
  size_t Offset = 0;  // in the C++ record, nested records included
  size_t Taille = 0;  // bytes (a set: its stored size)
  const TInfoType* TypeInf = nullptr;
};

// The options of ARecord, in declaration order: each leaf field (nested
// records walked, their names joined by ".") whose name a description names;
// a description's name may differ from the field's by its accents
// (ANomsChamps maps field names to option names). Raises EListError when a
// description names no field.
std::vector<TypeInfoOpt> ListerOptions(const TInfoType* ARecord,
                                       std::span<const TypeDescriptionOption> ADescriptions,
                                       const std::map<UString, UString>& ANomsChamps = {});

// The editing application's dialog for one option value: AValeur in and out,
// the caption, the lowest ordinal and the member names of an enumeration or
// set (empty otherwise), the parent window. True when the user accepted.
struct IOptionSaisiesDiverses : public virtual IInterface {
  TS_INTERFACE(IOptionSaisiesDiverses, "{3CDDC147-6B7C-4823-829F-201E320181D8}");
  virtual bool Saisir(TProprietes::TypeValeurProp& AValeur, const UString& ACaption,
                      int32_t AMinEnum, const std::vector<UString>& AListeEnum, void* AParent) = 0;
};

class TOptionsWrapper {
 public:
  virtual ~TOptionsWrapper() = default;
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  // Where the options files lie and whether the program has no parameter
  // (then a question precedes each read). By default: the program's folder,
  // its file name, and a program with parameters.
  struct TypeContexteOptions {
    UString Dossier;       // with its trailing "/"
    UString NomProgramme;  // without extension
    std::function<bool()> SansParametre;
  };
  static void DefinirContexte(TypeContexteOptions AContexte);
  static const TypeContexteOptions& Contexte();

  const UString& NomOptions() const { return FNomOptions; }
  virtual UString NomClasse() const = 0;

  // Empties both trees and the descriptions.
  void Vider();
  // Fills the trees from the record and its defaults.
  void Initialiser();
  // Applies the current-values tree to the record, option by option in
  // order; raises at the first option stored with another kind, or holding
  // an ordinal or a member outside its type (the options before it stay
  // applied).
  void Valider();

  TProprietes& ValeurOptions() { return FValeurOptions; }
  TProprietes& ValeursParDefaut() { return FValeursParDefaut; }
  const TAutreInfo* AutreInfo(UStringView APath) const;

  // Contexte().Dossier + NomOptions + "_" + NomProgramme + "_POD.xml".
  UString FichierSauvegarde() const;
  // Reads the options file into the record. A missing file, or a No to the
  // question, changes nothing; a file that cannot be read or applied is
  // deleted (a failed deletion is ignored) and the record keeps the values
  // it had before the read, never half of the file. Never raises.
  void FromFile();
  // Writes the current values under "Options": a temporary file beside the
  // options file, synced, renamed over it. A failure leaves the old file
  // whole, is written to the event journals (when registered) and goes no
  // further; false then.
  bool ToFile();
  void DeleteFile();

  // Editing, by option number: the position in the depth-first walk of the
  // current values (0-based). A number out of range raises ERangeError.
  void SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses> ASaisie) {
    FOptionSaisiesDiverses = std::move(ASaisie);
  }
  int32_t GetNbOptions() const;
  UString GetStrIdentifiant(int32_t ANumero) const;
  UString GetStrDescription(int32_t ANumero) const;
  // The enumeration or set type's name, else the kind's ("STRING" for a text).
  UString GetStrType(int32_t ANumero) const;
  // The value as the console shows it: member names for enumerations and
  // sets, "TRUE"/"FALSE", "..." for a tree, "Blob", locale forms for floats
  // and dates.
  UString GetStrValeur(int32_t ANumero) const;
  // EExceptionProprieteInexistante when the option has no default.
  bool GetEstValeurParDefaut(int32_t ANumero) const;
  // A boolean flips without a dialog; any other value goes through the
  // dialog (none set: nothing changes). True.
  bool EditerOptionNumero(int32_t ANumero, void* AParent);
  bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

  // Does nothing: ties an options unit into the program.
  static void GarantirChargementFichierParCompilation() {}

 protected:
  explicit TOptionsWrapper(UString ANomOptions) : FNomOptions(std::move(ANomOptions)) {}
  virtual void Lier(TypeModeLiaison AMode) = 0;
  // A copy of the record, and what puts it back (nothing by default).
  virtual std::function<void()> Instantane() {
    return [] {};
  }

  // The bindings of one option: AVariable and ADefaut point to a value of
  // AType (bool, Integer, Cardinal, text, enumeration, set, double).
  void BindOption(const TypeInfoOpt& AOption, void* AVariable, const void* ADefaut,
                  TypeModeLiaison AMode);

 private:
  UString FNomOptions;
  TProprietes FValeurOptions;
  TProprietes FValeursParDefaut;
  std::map<UString, TAutreInfo> FAutresInfos;
  IPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;

  TProprietes::TypeCoupleEnumere OptionNumero(int32_t ANumero) const;
};

// The wrapper of one options record T over its process-wide record.
template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper {
 public:
  TOptionsWrapperRTTI(T& AGlobale, const T& ADefauts, UString ANomOptions,
                      std::vector<TypeInfoOpt> AOptions)
      : TOptionsWrapper(std::move(ANomOptions)),
        FAddrGlobale(&AGlobale),
        FOptionsDef(ADefauts),
        FOpts(std::move(AOptions)) {}
  const std::vector<TypeInfoOpt>& Options() const { return FOpts; }

 protected:
  void Lier(TypeModeLiaison AMode) override {
    auto* LGlobale = reinterpret_cast<unsigned char*>(FAddrGlobale);
    const auto* LDefaut = reinterpret_cast<const unsigned char*>(&FOptionsDef);
    for (const auto& o : FOpts) BindOption(o, LGlobale + o.Offset, LDefaut + o.Offset, AMode);
  }
  std::function<void()> Instantane() override {
    return [p = FAddrGlobale, c = *FAddrGlobale] { *p = c; };
  }

 private:
  T* FAddrGlobale;
  T FOptionsDef;
  std::vector<TypeInfoOpt> FOpts;
};

// Builds a wrapper of class W, reads its file and frees it.
template <class W>
void ChargerDepuisFichier() {
  W LWrapper;
  LWrapper.FromFile();
}

}  // namespace tessaron
