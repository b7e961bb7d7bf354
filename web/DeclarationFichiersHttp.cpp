// The web file catalogue for the HTTP server: groups, URL checksums, strict
// mode, the lists of a space's files and its page's head block.
#include "web/DeclarationFichiersHttp.h"

#include <algorithm>
#include <string>

#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/Mathematique.h"
#include "web/GenerationPageHtml.h"
#include "web/ProtectionCRCFichierRessource.h"
#include "web/Ressources.h"

namespace tessaron {

namespace {

constexpr std::string_view KBomGroupe = "\xEF\xBB\xBF";

std::unique_ptr<TStream> FluxUtf8AvecBom(const UString& ATexte) {
  std::string LOctets = VersUtf8(ATexte);
  std::vector<uint8_t> v;
  if (!LOctets.empty()) {
    v.reserve(LOctets.size() + KBomGroupe.size());
    v.insert(v.end(), KBomGroupe.begin(), KBomGroupe.end());
    v.insert(v.end(), LOctets.begin(), LOctets.end());
  }
  return std::make_unique<TMemoryStream>(std::move(v));
}

UString TexteDuFlux(TStream& AFlux) {
  std::string LOctets(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!LOctets.empty()) AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  std::string_view v = LOctets;
  if (v.starts_with(KBomGroupe)) v.remove_prefix(KBomGroupe.size());
  return DepuisUtf8(v);
}

}  // namespace

void TListeFichiersEspaces::Ajouter(const IPtr<TInfosPublicationFichierEspaces>& aInfos) {
  auto p = std::find_if(FElements.begin(), FElements.end(),
                        [&](const auto& e) { return e->Numero > aInfos->Numero; });
  FElements.insert(p, aInfos);
}

bool TFiltreFichiersServeurHttpPourCssEtScript::Passe(TInfosPublicationFichierEspaces& aFichier) {
  return !FControlerEspace || aFichier.EstUnFichierJsCss(FEspace);
}

TDeclarationFichiersHttp::TDeclarationFichiersHttp(UString ANomFichier, UString AChemin,
                                                   UString ANomInstance,
                                                   const ISourceRessourcesWeb* ASource)
    : TDeclarationFichiersInternet(std::move(ANomFichier), std::move(AChemin),
                                   std::move(ANomInstance), ASource, TypeChargementDiffere{}) {
  ChargerEtVerifier(true);
}

std::unique_ptr<TListeFichiersServeurHttp> TDeclarationFichiersHttp::GetListeFichiers(
    TFiltreFichiersServeurHttp& aFiltre, bool AVerifierPublie) {
  auto r = aFiltre.CreerListe();
  for (const auto& [k, v] : ListeFichiers())
    if (aFiltre.Passe(*v) && (!AVerifierPublie || EstPublie(*v))) r->Ajouter(v);
  return r;
}

void TDeclarationFichiersHttp::OublierSiRecharge() {
  if (FGenerationMemoire == GenerationCatalogue()) return;
  FGenerationMemoire = GenerationCatalogue();
  FMembres.clear();
  FCRCGroupes.clear();
  FGroupes.clear();
}

const TDeclarationFichiersHttp::TypeMembres& TDeclarationFichiersHttp::Membres(
    const TInfosPublicationFichierEspaces& AGroupe, uint8_t AEspace) {
  OublierSiRecharge();
  auto [e, LNouveau] = FMembres.try_emplace({AGroupe.CheminRelatif(), AEspace});
  if (!LNouveau || !AGroupe.GenresEspace.Contient(AEspace)) return e->second;
  TListeFichiersEspaces LListe;
  for (const auto& [k, v] : ListeFichiers())
    if (v->Regroupement == AGroupe.Regroupement && v->Commande == CommandeFichierInternet_Ignorer &&
        v->GenresEspace.Contient(AEspace))
      LListe.Ajouter(v);
  e->second = LListe.Elements();
  return e->second;
}

UString TDeclarationFichiersHttp::TexteMembre(const TInfosPublicationFichierEspaces& AMembre) {
  auto LFlux = ContenuFichier(AMembre.CheminRelatif(), &AMembre);
  if (!LFlux) return {};
  UString r = TexteDuFlux(*LFlux);
  if (AMembre.IgnorerOffuscation && AMembre.Extension() == u".js") r += u';';
  return r;
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichierRegroupe(
    const TInfosPublicationFichierEspaces& AInfos, uint8_t AEspace) {
  UString LTexte;
  for (const auto& m : Membres(AInfos, AEspace)) LTexte += TexteMembre(*m) + u"\r\n";
  return FluxUtf8AvecBom(LTexte);
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::ContenuGroupe(
    const TInfosPublicationFichierEspaces& AGroupe, uint8_t AEspace, bool AStrict) {
  auto LFlux = GetStreamFichierRegroupe(AGroupe, AEspace);
  if (!AStrict) return LFlux;
  return FluxUtf8AvecBom(u"\"use strict\";\r\n" + TexteDuFlux(*LFlux));
}

std::shared_ptr<TypeCorpsReponseMemoise> TDeclarationFichiersHttp::GroupeMemoise(
    const TInfosPublicationFichierEspaces& AGroupe, uint8_t AEspace, bool AStrict) {
  std::string LIdentite;
  bool LStable = true;
  for (const auto& m : Membres(AGroupe, AEspace))
    LStable = IdentiteContenu(m->CheminRelatif(), LIdentite) && LStable;
  TypeGroupeMemoise& g = FGroupes[{AGroupe.CheminRelatif(), AEspace, AStrict}];
  if (LStable && g.Corps && g.Identite == LIdentite) return g.Corps;
  auto LFlux = ContenuGroupe(AGroupe, AEspace, AStrict);
  auto LCorps = std::make_shared<TypeCorpsReponseMemoise>();
  LCorps->Octets.resize(static_cast<size_t>(LFlux->GetSize()));
  LFlux->SetPosition(0);
  if (!LCorps->Octets.empty())
    LFlux->ReadBuffer(LCorps->Octets.data(), static_cast<int64_t>(LCorps->Octets.size()));
  if (LStable)
    g = {std::move(LIdentite), LCorps};
  else
    g = {};
  return LCorps;
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichier(UStringView ANomFichier,
                                                                    uint8_t AEspace) {
  IPtr<TInfosPublicationFichierEspaces> LInfos;
  const bool LPublie = GetFichier(ANomFichier, LInfos);
  const bool LStrict = LPublie && OptionsCommunProduitsFichiersInternet().ActiverStrictMode &&
                       LInfos->Extension() == u".js" && !LInfos->IgnorerOffuscation;
  if (LPublie && LInfos->Commande == CommandeFichierInternet_Regrouper)
    return std::make_unique<TFluxCorpsReponseMemoise>(GroupeMemoise(*LInfos, AEspace, LStrict));
  auto LFlux = TDeclarationFichiersInternet::GetStreamFichier(ANomFichier, AEspace);
  if (!LFlux || !LStrict) return LFlux;
  return FluxUtf8AvecBom(u"\"use strict\";\r\n" + TexteDuFlux(*LFlux));
}

UString TDeclarationFichiersHttp::GetCRC32Fichier(UStringView AFichier, uint8_t AEspace) {
  IPtr<TInfosPublicationFichierEspaces> LInfos;
  if (AFichier.empty() || !GetFichier(AFichier, LInfos) ||
      LInfos->Commande != CommandeFichierInternet_Regrouper)
    return TDeclarationFichiersInternet::GetCRC32Fichier(AFichier, AEspace);
  const TypeMembres& LMembres = Membres(*LInfos, AEspace);
  auto [e, LNouveau] = FCRCGroupes.try_emplace({LInfos->CheminRelatif(), AEspace});
  if (!LNouveau) return e->second;
  UString LTextes;
  for (const auto& m : LMembres) LTextes += m->CRC();
  e->second = TProtectionCRCFichierRessource::CalculerCRC32Protege(
      TMethodesMathematique::Crc32(UStringView(LTextes)));
  return e->second;
}

TypeEnsembleString TDeclarationFichiersHttp::GetListeFichiersJs(uint8_t aGenreEspace) {
  Rafraichir();
  TFiltreFichiersServeurHttpPourCssEtScript LFiltre(aGenreEspace, true);
  auto LListe = GetListeFichiers(LFiltre, false);
  TypeEnsembleString r;
  for (const auto& e : LListe->Elements()) {
    if (e->Commande == CommandeFichierInternet_Regrouper || e->Extension() != u".js") continue;
    UStringView LNom = e->CheminRelatif();
    if (size_t b = LNom.rfind(u'\\'); b != UStringView::npos) LNom.remove_prefix(b + 1);
    r.Add(UString(LNom.substr(0, LNom.find(u'.'))));
  }
  return r;
}

UString TDeclarationFichiersHttp::ComposeCssEtScriptDEspace(uint8_t aGenreEspace,
                                                            int32_t AEtatMessageChargement) {
  Rafraichir();
  TFiltreFichiersServeurHttpPourCssEtScript LFiltre(aGenreEspace, true);
  auto LListe = GetListeFichiers(LFiltre, true);
  UString LBloc;
  int32_t LProgressions = 0;
  for (const auto& e : LListe->Elements()) {
    if (e->Progression != u"false") {
      LBloc += u"<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"" +
               e->Url() + u"\");</script>";
      ++LProgressions;
    }
    if (e->Extension() == u".css")
      LBloc += TGenerationPageHtml::GetDeclarationFichierCss(
          aGenreEspace, GetCRC32Fichier(e->CheminRelatif(), aGenreEspace), e->Url(), e->Media);
    else if (e->Extension() == u".js")
      LBloc += TGenerationPageHtml::GetDeclarationFichierJs(
          aGenreEspace, GetCRC32Fichier(e->CheminRelatif(), aGenreEspace), e->Url());
  }
  UString LTete = u"<script type=\"text/javascript\">\nvar GOptionsMsgChargement = {etat:" +
                  U(std::to_string(AEtatMessageChargement)) + u",nbFichiersSources:" +
                  U(std::to_string(LProgressions + 1)) + u"};\n";
  LTete += u"var GTraductionsVeuillezPatienter =\"" + ::tessaron::Charger(RS_VeuillezPatienter) +
           u"\";\n";
  LTete += u"var GTraductionsChargementSources =\"" + ::tessaron::Charger(RS_ChargementSources) +
           u"\";\n";
  LTete += u"var GTraductionsParametres        =\"" +
           ::tessaron::Charger(RS_RecuperationParametres) + u"\";\n";
  LTete += u"</script> \n";
  return LTete + LBloc;
}

}  // namespace tessaron
