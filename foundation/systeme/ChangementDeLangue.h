// Languages: the language configuration file next to the program (its name
// with ".lng"), the choice of the language module for a locale, the loading
// of a module with its update from a web folder checked by MD5, and the
// notification of a language change to the objects that hold translations.
//
// A language module is a zip archive (its file keeps the name the
// configuration gives, ".dll" included) whose entry "CHAINES" holds the
// translations of the resource strings (TableTraductions.h) and whose
// entries "IMAGES/<name>" hold the console's pictures by name. The module in
// use is attached to the whole program: ModuleDeRessourcesAttache.
//
// The ".lng" file is a list of lines "key=value" separated by CR LF: a
// locale name ("fr-FR"), a language name ("fr") or "Defaut" names the module
// file, relative to the program's folder; "CheminMiseAJour" gives the web
// folder of updates; "MenuChangementDeLangue=Visible" lets the user change the
// language. The last two are only found on a line other than the first.
//
// Downloads go through ITelechargementLangue, which the program installs over
// its HTTP client; without one, modules are not updated. The update address
// may hold credentials: it is never traced nor shown.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TCustomTraceur;

// A language module loaded in memory: the "CHAINES" text of its file and
// its pictures.
class TModuleLangue : public TObjetInterfacable {
 public:
  TS_CLASSE(TModuleLangue, TObjetInterfacable)
  // Pictures by name, the names in upper case (ASCII).
  using TImages = std::map<std::string, std::string, std::less<>>;
  TModuleLangue(UString ANomFichier, std::string AChaines, TImages AImages = {});
  const UString& NomFichier() const { return FNomFichier; }
  // The UTF-8 text of the "CHAINES" resource (empty when the module has none).
  const std::string& Chaines() const { return FChaines; }
  // The bytes of the picture "IMAGES/<ANom>" (name compared without regard
  // to ASCII case), nil when the module has none.
  const std::string* Image(UStringView ANom) const;

  // Reads a module file: nil when it cannot be read, is not a zip archive,
  // or its "CHAINES" entry is larger than KTailleMaxChaines. A picture that
  // cannot be read or is larger than KTailleMaxImage is left out, as are
  // those beyond KTailleMaxImages in all.
  static IPtr<TModuleLangue> Charger(const UString& ANomFichier);
  // The same from the bytes of a module.
  static IPtr<TModuleLangue> ChargerOctets(const UString& ANomFichier, const std::string& AOctets);
  static constexpr int64_t KTailleMaxChaines = 64 << 20;
  static constexpr int64_t KTailleMaxImage = 16 << 20;
  static constexpr int64_t KTailleMaxImages = 64 << 20;

 private:
  UString FNomFichier;
  std::string FChaines;
  TImages FImages;
};

// The module attached to the program, or nil (the program's own texts).
IPtr<TModuleLangue> ModuleDeRessourcesAttache();
// Detaches the language module from the program (program end, tests).
void DetacherModuleDeRessources();

struct INotifiableChangementDeLangue : public virtual IInterface {
  TS_INTERFACE(INotifiableChangementDeLangue, "{6A839580-0498-4E00-B216-1882F1485993}");
  // Builds, without using them yet, the translations of the new module;
  // false when it has none.
  virtual bool PreparerChangementDeLangue(const IPtr<TModuleLangue>& AModule) = 0;
  // Switches to what the preparation built.
  virtual void AppliquerChangementDeLangue() = 0;
};

// Fetches a URL: the HTTP status, with the body in ACorps. Raises on a
// transport failure. Called on the thread that loads the language.
class ITelechargementLangue {
 public:
  virtual ~ITelechargementLangue() = default;
  virtual int32_t Telecharger(const UString& AUrl, std::string& ACorps) = 0;
};
// Installs the downloader of language modules (nil: none); returns the
// previous one. The caller keeps ownership.
ITelechargementLangue* InstallerTelechargementLangue(ITelechargementLangue* ATelechargement);

class TModuleDeRessources {
 public:
  TModuleDeRessources(UString ANomFichier, TCustomTraceur* ATraceur);
  const UString& NomFichier() const { return FNomFichier; }
  // Loads the module file on the first call (nil when it cannot be loaded);
  // with AAppelantProprietaire the caller takes it and a later call loads the
  // file again.
  IPtr<TModuleLangue> Handle(bool AAppelantProprietaire);
  // Makes the loaded module the one of the whole program.
  void AttacherATousLesModules();
  // Updates the module file from the web folder ACheminMiseAJour (a URL
  // ending with "/"): the module's URL is the folder followed by the file
  // name, its digest the URL followed by ".md5" (32 hexadecimal digits, any
  // case). True when the local file has that digest, or when the module was
  // downloaded, matched the digest, read as a module with translations and
  // replaced the file (a synced temporary file renamed over it). False, the
  // file untouched, otherwise: no downloader, an address that is neither
  // HTTPS nor loopback, an answer other than 200, a digest that does not
  // match. A failed write raises EOSError and leaves the file as it was.
  bool MettreAJour(const UString& ACheminMiseAJour);

 private:
  UString FNomFichier;
  TCustomTraceur* FTraceur;
  IPtr<TModuleLangue> FDernierHandle;
};

// The language configuration and the list of notifiables of the process.
// Main thread only.
class TChangementDeLangue {
 public:
  // The process-wide instance, created on first use.
  static TChangementDeLangue& Instance();
  static bool Existe();

  // The module file for a locale ("en-GB", "en_GB", "en"; empty for none):
  // the first line whose key is that locale, its language or "Defaut", in
  // file order; with AAvecVerifPresenceDll a line whose file is missing is
  // passed over unless the configuration gives an update path. Empty when
  // the configuration is; raises Exception "Fichier .lng incorrect" when no
  // line serves.
  UString NomModulePourLaLocale(UStringView ALocale, bool AAvecVerifPresenceDll);
  // A line "MenuChangementDeLangue=Visible" after the first.
  bool MenuChangementDeLangueAutorise();
  // The update path of the configuration, or empty.
  UString CheminMiseAJour();
  // Updates the module when the configuration says where (failures
  // ignored), loads it, has every notifiable prepare its translations and,
  // when all could, attaches it and applies the change. False, the language
  // unchanged, when it cannot be loaded or a notifiable refuses it.
  bool ChargerModuleDeRessources(const UString& AFichierRessources, TCustomTraceur* ATraceur);

  void Abonner(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
  // True when the list became empty.
  bool Desabonner(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
  const std::vector<IPtr<INotifiableChangementDeLangue>>& ListeNotifiables() const {
    return FListeNotifiables;
  }

  // The configuration text and the program's folder in place of the file
  // next to the program (tests, programs installed elsewhere).
  void DefinirConfiguration(const UString& ADossierProgramme, const UString& ATexte);
  // Frees the process-wide instance.
  static void Finaliser();

 private:
  TChangementDeLangue() = default;
  const UString& ConfigLng();
  UString ValeurApresPremiereLigne(UStringView ACle);

  std::vector<IPtr<INotifiableChangementDeLangue>> FListeNotifiables;
  UString FCacheConfigLng;
  UString FDossierProgramme;
  bool FConfigLngLu = false;
};

// Module-level operations on the process-wide instance.
void AbonnerChangementDeLangue(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
// Frees the instance when its list becomes empty.
void DesabonnerChangementDeLangue(const IPtr<INotifiableChangementDeLangue>& ANotifiable);
UString NomModulePourLaLocale(UStringView ALocale, bool AAvecVerifPresenceDll);
bool ChargerModuleDeRessources(const UString& AFichierRessources, TCustomTraceur* ATraceur);
// NomModulePourLaLocale with the presence check, then
// ChargerModuleDeRessources; false when no module is named.
bool ChargerModulePourLaLocale(UStringView ALocale, TCustomTraceur* ATraceur);

}  // namespace tessaron
