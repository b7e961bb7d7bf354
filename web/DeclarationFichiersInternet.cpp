// The web file catalogue: registration, publication, content and the report
// of incorrect files.
#include "web/DeclarationFichiersInternet.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/TraceSimple.h"
#include "web/OffuscateurJavascript.h"
#include "web/ProtectionCRCFichierRessource.h"
#include "web/Ressources.h"

namespace tessaron {

namespace {

// The trace that receives the files a group could not read.
constexpr const char16_t* KTraceFichiersInternet = u"FichiersInternet";

UString CleFichierInternet(UStringView ANom) {
  UString LCle(ANom);
  std::replace(LCle.begin(), LCle.end(), u'/', u'\\');
  return MinusculesAscii(LCle);
}

// A file written less than this ago may be written again within the same
// tick of the file system's clock, keeping its dates and size: its identity
// is then not taken as stable.
constexpr time_t KSecondesFichierRecent = 2;

bool FichierRecent(const struct stat& AEtat) {
  const time_t LMaintenant = std::chrono::system_clock::to_time_t(HorlogeMurale().Maintenant());
  return LMaintenant - AEtat.st_mtim.tv_sec < KSecondesFichierRecent;
}

bool FichiersDebugDemandes(const UString& ANomInstance) {
  const auto& o = OptionsCommunProduitsFichiersInternet();
  return !ANomInstance.empty() && !o.ActiverLectureRessource && o.InclureFichiersDebug;
}

}  // namespace

TDeclarationFichiersInternet::TDeclarationFichiersInternet(UString ANomFichier, UString AChemin,
                                                           UString ANomInstance,
                                                           const ISourceRessourcesWeb* ASource,
                                                           bool AVerifierALaFin)
    : TUtilitaireDeclarationFichiersInternet(
          std::move(ANomFichier), ANomInstance,
          AChemin.empty() ? TPath::RepertoireExecutable() : std::move(AChemin),
          FichiersDebugDemandes(ANomInstance),
          ASource != nullptr ? ASource : &SourceRessourcesProgramme()),
      FDeclarationsEnRessource(EstModeRessource()) {
  ChargerEtVerifier(AVerifierALaFin);
}

TDeclarationFichiersInternet::TDeclarationFichiersInternet(UString ANomFichier, UString AChemin,
                                                           UString ANomInstance,
                                                           const ISourceRessourcesWeb* ASource,
                                                           TypeChargementDiffere)
    : TUtilitaireDeclarationFichiersInternet(
          std::move(ANomFichier), ANomInstance,
          AChemin.empty() ? TPath::RepertoireExecutable() : std::move(AChemin),
          FichiersDebugDemandes(ANomInstance),
          ASource != nullptr ? ASource : &SourceRessourcesProgramme()),
      FDeclarationsEnRessource(EstModeRessource()) {}

void TDeclarationFichiersInternet::ChargerEtVerifier(bool AVerifierALaFin) {
  Charger();
  if (AVerifierALaFin) FinaliserChargement();
}

TDeclarationFichiersInternet::~TDeclarationFichiersInternet() = default;

void TDeclarationFichiersInternet::FinaliserChargement() {
  if (ExisteFichiersIncorrects())
    throw EDeclarationFichiersInternet(GetMessageFichiersIncorrects());
}

void TDeclarationFichiersInternet::SignalerManquant(const UString& ANom) {
  FListeFichiersManquants.push_back(ANom);
}

void TDeclarationFichiersInternet::SignalerAltere(const UString& ANom) {
  FListeFichiersAlteres.push_back(ANom);
}

void TDeclarationFichiersInternet::EnregistrerFichier(UString ANom, UString ACRC,
                                                      const TypeFiltreInfosFichier& AFiltre,
                                                      bool ADebugImbrique) {
  UString LCle = CleFichierInternet(ANom);
  if (auto e = FListeFichiers.find(LCle); e != FListeFichiers.end()) {
    if (ADebugImbrique) e->second->GenresEspace = e->second->GenresEspace + AFiltre.GenresEspace;
    return;
  }
  auto LInfos = Nouveau<TInfosPublicationFichierEspaces>(ANom, std::move(ACRC));
  LInfos->Commande = AFiltre.Commande;
  LInfos->Regroupement = AFiltre.Regroupement;
  LInfos->Numero = FNombreFichiers;
  LInfos->Media = AFiltre.Media;
  LInfos->Progression = AFiltre.Progression;
  LInfos->GenresEspace = AFiltre.GenresEspace;
  LInfos->IgnorerOffuscation = AFiltre.IgnorerOffuscation;
  FListeFichiers.emplace(LCle, LInfos);
  if (LInfos->Commande == CommandeFichierInternet_Regrouper) return;
  if (EstModeRessource()) {
    std::string_view LOctets;
    if (!LireRessource(ANom, LOctets))
      SignalerManquant(ANom);
    else if (!RessourceIntacte(ANom, LInfos->CRC(), LOctets))
      SignalerAltere(ANom);
    return;
  }
  UString LComplet;
  if (!TrouverFichier(ANom, LComplet)) SignalerManquant(ANom);
}

bool TDeclarationFichiersInternet::RessourceIntacte(UStringView ANomRelatif, UStringView ACRC,
                                                    std::string_view& AOctets) {
  if (!LireRessource(ANomRelatif, AOctets)) return false;
  UString LNom = NomRessourceFichierInternet(NomInstance(), ANomRelatif);
  auto e = FCRCRessources.find(LNom);
  if (e == FCRCRessources.end())
    e = FCRCRessources.emplace(LNom, TMethodesMathematique::Crc32(AOctets.data(), AOctets.size()))
            .first;
  return TProtectionCRCFichierRessource::ComparerCRC32Protege(ACRC, e->second);
}

bool TDeclarationFichiersInternet::EstPublie(const TInfosPublicationFichierEspaces& AInfos) {
  const auto& o = OptionsCommunProduitsFichiersInternet();
  if ((AInfos.Extension() == u".js" && o.ActiverRegroupementJS) ||
      (AInfos.Extension() == u".css" && o.ActiverRegroupementCss))
    return AInfos.Commande != CommandeFichierInternet_Ignorer;
  return AInfos.Commande != CommandeFichierInternet_Regrouper;
}

void TDeclarationFichiersInternet::Rafraichir() {
  if (!OptionsLibrairies().debug) return;
  const bool LRessource = EstModeRessource();
  const TypeInclusionDebug LMode =
      LRessource || !OptionsCommunProduitsFichiersInternet().InclureFichiersDebug ? TID_Prod
                                                                                  : TID_Debug;
  if (LMode == FModeFichiersDebug && LRessource == FDeclarationsEnRessource) return;
  FDeclarationsEnRessource = LRessource;
  FModeFichiersDebug = LMode;
  FListeFichiers.clear();
  FListeFichiersManquants.clear();
  FListeFichiersAlteres.clear();
  ++FGeneration;
  Vider();
  Charger();
}

bool TDeclarationFichiersInternet::GetFichier(UStringView ANom,
                                              IPtr<TInfosPublicationFichierEspaces>& AInfos) {
  Rafraichir();
  auto e = FListeFichiers.find(CleFichierInternet(ANom));
  if (e == FListeFichiers.end() || !EstPublie(*e->second)) return false;
  AInfos = e->second;
  return true;
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichierRegroupe(
    const TInfosPublicationFichierEspaces&, uint8_t) {
  return nullptr;
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichier(UStringView ANomFichier,
                                                                        uint8_t AEspace) {
  Rafraichir();
  auto e = FListeFichiers.find(CleFichierInternet(ANomFichier));
  if (e == FListeFichiers.end() || !EstPublie(*e->second)) return nullptr;
  if (e->second->Commande == CommandeFichierInternet_Regrouper)
    return GetStreamFichierRegroupe(*e->second, AEspace);
  return ContenuFichier(e->second->CheminRelatif(), e->second.get());
}

UString TDeclarationFichiersInternet::GetCRC32Fichier(UStringView AFichier, uint8_t) {
  if (AFichier.empty()) return u"0";
  auto e = FListeFichiers.find(CleFichierInternet(AFichier));
  return e == FListeFichiers.end() ? UString(u"0") : e->second->CRC();
}

TTraceSimple* TDeclarationFichiersInternet::TraceOffuscation() {
  if (!OptionsCommunProduitsFichiersInternet().Offuscateur.ActiverTrace) {
    FTraceOffuscation.reset();
    return nullptr;
  }
  if (!FTraceOffuscation) {
    UString LFichier = TPath::Make(TPath::Make(Chemin(), u"Journaux"), u"LogOffuscation.log");
    FTraceOffuscation =
        std::make_unique<TTraceSimple>(KTraceOffuscation, LFichier, false, 1, false);
    FTraceOffuscation->Effacer();
    FTraceOffuscation->Activer(1);
  }
  return FTraceOffuscation.get();
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::ContenuFichier(
    UStringView ANom, const TInfosPublicationFichierEspaces* AInfos) {
  if (EstModeRessource()) {
    std::string_view LOctets;
    if (!RessourceIntacte(ANom, AInfos != nullptr ? UStringView(AInfos->CRC()) : UStringView(u"0"),
                          LOctets))
      return nullptr;
    auto LFlux =
        std::make_unique<TMemoryStream>(std::vector<uint8_t>(LOctets.begin(), LOctets.end()));
    return LFlux;
  }
  UString LComplet;
  if (!TrouverFichier(ANom, LComplet)) return nullptr;
  auto LFichier = std::make_unique<TFileStream>(VersUtf8(LComplet), fmOpenRead);
  if (AInfos == nullptr || AInfos->IgnorerOffuscation) return LFichier;
  const auto& o = OptionsCommunProduitsFichiersInternet().Offuscateur;
  const bool LJs = AInfos->Extension() == u".js" && o.ActiverOffuscateurJs;
  const bool LCss = AInfos->Extension() == u".css" && o.ActiverOffuscateurCss;
  if (!LJs && !LCss) return LFichier;
  TypeOptionsOffuscation LOptions;
  if (o.SupprimerCommentaires) LOptions.Inclure(TOO_SupprimerCommentaires);
  if (o.SupprimerCaracteresInutile) LOptions.Inclure(TOO_SupprimerCaracteresInutile);
  if (o.SupprimerAssert) LOptions.Inclure(TOO_SupprimerAssert);
  if (o.SupprimerZonesDebug) LOptions.Inclure(TOO_SupprimerZoneDEBUG);
  TOffuscateurJavascript LOffuscateur(LJs ? TLO_Javascript : TLO_Css, TraceOffuscation());
  return LOffuscateur.OffuscerStream(UString(ANom), *LFichier, LOptions, o.MaxCaracteresLigne);
}

bool TDeclarationFichiersInternet::IdentiteContenu(UStringView ANom, std::string& AIdentite) const {
  if (EstModeRessource()) {
    AIdentite += "R\n";
    return true;
  }
  UString LComplet;
  if (!TrouverFichier(ANom, LComplet)) {
    AIdentite += "-\n";
    return true;
  }
  std::string r = VersUtf8(LComplet);
  struct stat e {};
  if (SystemeFichiers().EtatChemin(r, &e) != 0 || FichierRecent(e)) return false;
  const auto& o = OptionsCommunProduitsFichiersInternet().Offuscateur;
  for (long long v :
       {static_cast<long long>(e.st_dev), static_cast<long long>(e.st_ino),
        static_cast<long long>(e.st_size), static_cast<long long>(e.st_mtim.tv_sec),
        static_cast<long long>(e.st_mtim.tv_nsec), static_cast<long long>(e.st_ctim.tv_sec),
        static_cast<long long>(e.st_ctim.tv_nsec)})
    r += '|' + std::to_string(v);
  r += '|';
  for (bool b : {o.ActiverOffuscateurJs, o.ActiverOffuscateurCss, o.SupprimerCommentaires,
                 o.SupprimerCaracteresInutile, o.SupprimerAssert, o.SupprimerZonesDebug})
    r += b ? '1' : '0';
  AIdentite += r + std::to_string(o.MaxCaracteresLigne) + '\n';
  return true;
}

bool TDeclarationFichiersInternet::RemplirStream(TStream* AFlux, UStringView ANomFichier) {
  Rafraichir();
  if (AFlux == nullptr) return false;
  std::unique_ptr<TStream> LContenu;
  if (EstModeRessource()) {
    auto e = FListeFichiers.find(CleFichierInternet(ANomFichier));
    if (e == FListeFichiers.end() || !EstPublie(*e->second)) return false;
    LContenu = ContenuFichier(e->second->CheminRelatif(), e->second.get());
  } else {
    LContenu = ContenuFichier(ANomFichier, nullptr);
  }
  if (!LContenu) return false;
  AFlux->SetSize(0);
  AFlux->SetPosition(0);
  LContenu->SetPosition(0);
  AFlux->CopyFrom(*LContenu, 0);
  return true;
}

UString TDeclarationFichiersInternet::GetStringFichierEntier(UStringView ANomFichier) {
  Rafraichir();
  const TInfosPublicationFichierEspaces* LInfos = nullptr;
  std::unique_ptr<TStream> LContenu;
  if (EstModeRessource()) {
    auto e = FListeFichiers.find(CleFichierInternet(ANomFichier));
    if (e == FListeFichiers.end() || !EstPublie(*e->second)) return {};
    LInfos = e->second.get();
    LContenu = ContenuFichier(LInfos->CheminRelatif(), LInfos);
  } else {
    LContenu = ContenuFichier(ANomFichier, nullptr);
  }
  if (!LContenu) {
    TTraceSimple::Tracer(KTraceFichiersInternet, Format(RS_FichierManquant, {UString(ANomFichier)}),
                         1);
    return {};
  }
  std::string LOctets(static_cast<size_t>(LContenu->GetSize()), '\0');
  LContenu->SetPosition(0);
  if (!LOctets.empty()) LContenu->ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  std::string_view LTexte = LOctets;
  if (LTexte.starts_with("\xEF\xBB\xBF")) LTexte.remove_prefix(3);
  UString r = DepuisUtf8(LTexte);
  if (LInfos != nullptr && LInfos->IgnorerOffuscation && LInfos->Extension() == u".js") r += u';';
  return r;
}

UString TDeclarationFichiersInternet::GetMessageFichiersIncorrects() const {
  if (!OptionsLibrairies().debug) return ::tessaron::Charger(RS_FichiersCorrompus);
  UString LMessage = NomInstance() + u"\r\n";
  auto Lister = [&LMessage](const std::vector<UString>& ANoms) {
    for (size_t i = 0; i < ANoms.size(); ++i) LMessage += u"\r\n" + ANoms[i];
  };
  if (!FListeFichiersManquants.empty()) {
    LMessage += ::tessaron::Charger(RS_FichiersManquants);
    Lister(FListeFichiersManquants);
  }
  if (!FListeFichiersAlteres.empty()) {
    if (!FListeFichiersManquants.empty()) LMessage += u"\r\n";
    LMessage += ::tessaron::Charger(RS_FichiersAlteres);
    Lister(FListeFichiersAlteres);
  }
  return LMessage;
}

}  // namespace tessaron
