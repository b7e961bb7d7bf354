// Fuzz target: what the HTTP layer reads from a request. The first byte
// chooses the reader, the rest is its input: 0 a multipart body (first line
// the field name, second the boundary, then the body), 1 a text to
// URL-decode and a query to take a parameter from, 2 a whole request to an
// exchange (first line the method, second the target, third the Host, fourth
// the Content-Type, then the body) whose parameters, uploaded file and
// addresses are read, 3 an RFC 1123 date, 4 a Windows path to normalise.
// Any bytes give an empty value or one of the system's exceptions.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "web/EchangeConnexionHttp.h"
#include "web/UtilitaireConnexionHttp.h"

using namespace tessaron;

namespace {

std::string_view Ligne(std::string_view& ATexte) {
  const size_t i = ATexte.find('\n');
  const std::string_view r = ATexte.substr(0, i);
  ATexte.remove_prefix(i == std::string_view::npos ? ATexte.size() : i + 1);
  return r;
}

bool Dans(std::string_view AVue, std::string_view ATout) {
  return AVue.empty() ||
         (AVue.data() >= ATout.data() && AVue.data() + AVue.size() <= ATout.data() + ATout.size());
}

void MultiPartie(std::string_view ATexte) {
  const UString LNom = DepuisUtf8(Ligne(ATexte));
  const UString LFrontiere = DepuisUtf8(Ligne(ATexte));
  std::string_view LValeur;
  UString LNomFichier;
  const bool r = TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
      LNom, LFrontiere, LValeur, LNomFichier, ATexte);
  if (!Dans(LValeur, ATexte) || (!r && (!LValeur.empty() || !LNomFichier.empty()))) std::abort();
}

void Decodage(std::string_view ATexte) {
  const UString LTexte = DepuisUtf8(Ligne(ATexte));
  (void)DecoderUrl(LTexte);
  (void)DecoderUrl(LTexte, URL_DONT_UNESCAPE_EXTRA_INFO);
  (void)DecoderParametreFormulaire(LTexte);
  UString LRequete = DepuisUtf8(ATexte);
  const size_t LTaille = LRequete.size();
  UString LValeur;
  ExtraireParametreUrl(LTexte, LRequete, true, LValeur);
  if (LRequete.size() > LTaille) std::abort();
  UString v;
  if (!TUtilitaireConnexionHttp::ExtraireParametreHttp(LRequete, LTexte, v) && !v.empty())
    std::abort();
  (void)TUtilitaireConnexionHttp::ExtraireChaineProxy(u"10.0.0.2", LTexte);
}

void Echange(std::string_view ATexte) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"/kiv/administration/serveur");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode(Ligne(ATexte));
  r.Cible = Ligne(ATexte);
  r.AjouterEntete("Host", Ligne(ATexte));
  r.AjouterEntete("Content-Type", Ligne(ATexte));
  r.AjouterEntete("X-Forwarded-For", "c, p1");
  r.AdresseDistante.ss_family = AF_INET6;
  e->AjouterAuCorps(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  e->DecoderAdressesEtUrl();
  (void)e->GetCheminRelatif();
  (void)e->GetParametre(u"a");
  (void)e->GetParametre(u"fichier");
  (void)e->GetCorpsRequeteTexte();
  (void)e->GetChaineProxy();
  (void)e->GetFormatsCompression();
  UString LNom;
  if (static_cast<size_t>(e->GetFichierPoste(u"fichier", LNom)->GetSize()) > ATexte.size())
    std::abort();
  try {
    e->SetLocation(DepuisUtf8(r.Cible));
  } catch (const EEnteteReponseHttpInvalide&) {
  }
  (void)e->PreparerReponse();
}

void Date(std::string_view ATexte) {
  try {
    const TDateTime d = TUtilitaireConnexionHttp::RFC1123_StrToDate(DepuisUtf8(ATexte));
    if (!DateDansLimites(d.Valeur)) std::abort();
    (void)TUtilitaireConnexionHttp::RFC1123_Date(d);
  } catch (const Exception&) {
  }
}

void Chemin(std::string_view ATexte) {
  const UString LChemin = DepuisUtf8(ATexte);
  const UString r = TUtilitaireConnexionHttp::AbsolutisePath(LChemin);
  if (r.size() > LChemin.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  switch (AOctets[0] % 5) {
    case 0:
      MultiPartie(LTexte);
      break;
    case 1:
      Decodage(LTexte);
      break;
    case 2:
      Echange(LTexte);
      break;
    case 3:
      Date(LTexte);
      break;
    default:
      Chemin(LTexte);
      break;
  }
  return 0;
}
