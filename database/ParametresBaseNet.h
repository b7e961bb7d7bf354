// Stored parameter blocks of a base and the change command of a parameter.
//
// TNetParametresBase binds one in-memory parameter set to its stored base
// under a block name: it is the set's IPersistanceParametresBase (the set
// records its changes through it) and the reader and writer of the block in
// the parameters section of the base file. A block is its name (a string)
// then its fields; blocks carry no length, so a field read too many or too
// few is caught by the next canary (VerifierCanary) or the next block's name.
//
// TNetDonneeParametresBase is the stored datum "PARAMBASE": it owns the
// blocks by name, stores nothing in its own data section, and applies the
// parameter-change commands ("MP", TCommandeModificationParametreBase) to
// the set of the block they name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "database/CommandeModification.h"
#include "database/CustomNetDonnee.h"
#include "database/ParametresBase.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TNetBase;
class TDictionnaireConvertisseurs;

TS_RESOURCESTRING(RS_NomParametresBaseIncorrect,
                  u"Nom de paramètres de base incorrect (décalage ?)");
TS_RESOURCESTRING(RS_CanaryParametresNonVerifie, u"Canary non vérifié (décalage ?)");

// The canary between groups of fields of a block.
inline constexpr uint32_t CCanaryParametresBase = 0xFFEFCDABu;
void EcrireCanary(IFormatter* AFormatter);
// Reads 32 bits; another value than the canary raises EExceptionLectureFichier.
void VerifierCanary(IFormatter* AFormatter);

// Receives the changes of the parameter sets of a base (the transactional
// stored base records them as commands).
struct IGestionNetModifParametreBase : public virtual IInterface {
  TS_INTERFACE(IGestionNetModifParametreBase, "{8E4B2C71-5D3A-4F96-B0E8-1C7A9D26F3B4}");
  virtual void EnregistrerModificationParametres(const UString& ANomBloc, int32_t ANumero,
                                                 const TypeTableauParametres& AParametres,
                                                 bool AForcer) = 0;
};

// The name tag written with each stored parameter block and checked when
// the block is read back.
struct IEnAttendantPassageDeTousLesParametresSousCrc : public virtual IInterface {
  TS_INTERFACE(IEnAttendantPassageDeTousLesParametresSousCrc,
               "{310AA741-F07C-48A8-BBC1-8F4AE0E050D2}");
  // Reads a string; another name than the block's (case aside) raises
  // EExceptionLectureFichier.
  virtual void VerifierNomParametres(IFormatter* AFormatter) = 0;
  virtual void EcrireNomParametres(IFormatter* AFormatter) = 0;
};

class TNetParametresBase : public TObjetInterfacable,
                           public virtual IPersistanceParametresBase,
                           public virtual IEnAttendantPassageDeTousLesParametresSousCrc {
 public:
  TS_CLASSE(TNetParametresBase, TObjetInterfacable)
  TS_INTERFACES(IPersistanceParametresBase, IEnAttendantPassageDeTousLesParametresSousCrc)
  // Owned by the dictionary of its datum. Unless ABase is a working copy,
  // the set records its changes through this block (links undone when the
  // block is freed). ABase and AParametres may be null.
  TNetParametresBase(TNetBase* ABase, TParametresBase* AParametres, UString ANom);
  ~TNetParametresBase() override;

  // The name, then the fields of the current layout.
  virtual void Ecrire(IFormatter* AFormatter);
  // Checks the name (LireNom), then reads the fields.
  virtual void Lire(IFormatter* AFormatter);

  // Reads a string and compares it with the block name without regard to
  // case; a difference raises EExceptionLectureFichier.
  virtual void LireNom(IFormatter* AFormatter);
  void EcrireNom(IFormatter* AFormatter);
  void VerifierNomParametres(IFormatter* AFormatter) override { LireNom(AFormatter); }
  void EcrireNomParametres(IFormatter* AFormatter) override { EcrireNom(AFormatter); }

  // --- IPersistanceParametresBase.
  // Hands the change, under the block name, to the base's recorder (none: dropped).
  void EnregistrerModification(int32_t ANumero, const TypeTableauParametres& AParametres,
                               bool AForcer) override;
  // True without base, or while the base does not broadcast its changes.
  bool ModificationNonDiffusee() override;
  int32_t RangBase() override;
  UString CheminBase() override;
  bool BaseChargee() override;

  const UString& GetNom() const { return FNom; }
  TNetBase* GetNetBase() const { return FNetBase; }
  TParametresBase* GetParametres() const { return FParametres; }
  TDictionnaireConvertisseurs* GetConvertisseurs() const;

 protected:
  // The fields, after the name; none here.
  virtual void EcrireChamps(IFormatter*) {}
  virtual void LireChamps(IFormatter*) {}
  // A tag compared with the block name: raises when they differ.
  void ComparerNom(const UString& ANomLu) const;

 private:
  UString FNom;
  TNetBase* FNetBase;            // uncounted: the base owns the datum that owns the block
  TParametresBase* FParametres;  // uncounted: owned by the in-memory base
  bool FLie = false;
};

// Blocks by name (exact); owns them.
class TDictionnaireNetParametresBase {
 public:
  // A second block of the same name raises EListError (the block is freed).
  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);
  // The block of that name, or null.
  TNetParametresBase* GetParametre(const UString& ANom) const;
  int32_t Nombre() const { return static_cast<int32_t>(FBlocs.size()); }

 private:
  struct TLiberer {
    void operator()(TNetParametresBase* ABloc) const { ABloc->Detruire(); }
  };
  std::map<UString, std::unique_ptr<TNetParametresBase, TLiberer>> FBlocs;
};

class TCommandeModificationParametreBase;

class TNetDonneeParametresBase : public TCustomNetDonnee {
 public:
  TS_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
  static constexpr const char16_t* KNom = u"PARAMBASE";
  // AVersion: the version from which the datum is stored (may be empty).
  TNetDonneeParametresBase(TObjetInterfacable* AOwner, const TypeVersion& AVersion);

  // Registers the block (owned) under its name; null is ignored.
  void Ajouter(TNetParametresBase* ANetParametresBase);
  TDictionnaireNetParametresBase& GetDictionnaire() { return FDictionnaire; }
  TNetParametresBase* GetBloc(const UString& ANom) const {
    return FDictionnaire.GetParametre(ANom);
  }

  // Nothing stored in the data section.
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnees(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  // A parameter command replays its change onto the set of its block; a
  // block the base lacks, or another command, is ignored. No error.
  void ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) override;

 private:
  TDictionnaireNetParametresBase FDictionnaire;
};

// "MP": the change of one parameter of a block. Content after the datum's
// name: block name, parameter number (32 bits), count (32 bits), then per
// parameter its name and the parameter object in its element form.
class TCommandeModificationParametreBase : public TCommandeModification {
 public:
  TS_CLASSE(TCommandeModificationParametreBase, TCommandeModification)
  template <std::same_as<bool> B>
  explicit TCommandeModificationParametreBase(B ALiberer) : TCommandeModification(ALiberer) {}
  // Each parameter joins the dictionary under its own name; a second one of
  // the same name raises EListError.
  TCommandeModificationParametreBase(TNetDonneeParametresBase* ADonnee, UString ANomBloc,
                                     int32_t ANumero, const TypeTableauParametres& AParametres);
  static IPtr<IMetaInfo> DeclarerAlias();

  void EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  const UString& GetNomBloc() const { return FNomBloc; }
  int32_t GetNumero() const { return FNumero; }
  const TDictionnaireParametres& GetParametres() const { return FDictionnaire; }

 private:
  void AjouterParametre(const IPtr<ICustomParametre>& AParametre, const UString& ANom);

  UString FNomBloc;
  int32_t FNumero = 0;
  TDictionnaireParametres FDictionnaire;
  TypeTableauParametres FOrdre;  // the parameters in the order they are written
};

}  // namespace tessaron
