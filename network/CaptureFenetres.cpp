#include "network/CaptureFenetres.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "database/SourceAleatoire.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/Registre.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_CaptureEcritureImpossible, u"Écriture impossible des captures : %s");

constexpr uint32_t KCapInterlocuteurReponse = 4;

int32_t CapConnexionArrivee() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetIdentConnexion() : 0;
}

void CapLu(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

[[noreturn]] void CapHorsLimites(const char16_t* AQuoi) {
  throw EReadError(Format(RS_InfosFenetresHorsLimites, {AQuoi}));
}

int64_t CapRestant(IFormatter* AFormateur) {
  TStream* f = AFormateur->GetFlux();
  return f ? f->Restant() : 0;
}

// A text as a 32-bit byte count and its UTF-8 bytes.
void CapEcrireTexte(IFormatter* AFormateur, const UString& ATexte) {
  const std::string u = VersUtf8(ATexte);
  AFormateur->EcrireLongInt(static_cast<int32_t>(u.size()));
  if (!u.empty()) AFormateur->EcrireOctets(u.data(), static_cast<int32_t>(u.size()));
}

UString CapLireTexte(IFormatter* AFormateur, const char16_t* AQuoi) {
  int32_t n = 0;
  CapLu(AFormateur->LireLongInt(n));
  // Three UTF-8 bytes at most per UTF-16 unit.
  const size_t LMax = LimitesInfosFenetres().LongueurTexte;
  if (n < 0 || static_cast<size_t>(n) > 3 * LMax || n > CapRestant(AFormateur))
    CapHorsLimites(AQuoi);
  std::string u(static_cast<size_t>(n), '\0');
  if (n > 0) CapLu(AFormateur->LireOctets(u.data(), n));
  UString t = DepuisUtf8(u);
  if (t.size() > LMax) CapHorsLimites(AQuoi);
  return t;
}

UString CapTronquer(const UString& ATexte) {
  const size_t LMax = LimitesInfosFenetres().LongueurTexte;
  return ATexte.size() > LMax ? ATexte.substr(0, LMax) : ATexte;
}

void CapEcrireFichier(const std::string& AChemin, const void* AOctets, size_t ATaille) {
  ISystemeFichiers& s = SystemeFichiers();
  const int f = s.Ouvrir(AChemin, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (f < 0) throw Exception(Format(RS_CaptureEcritureImpossible, {DepuisUtf8(AChemin)}));
  const auto* p = static_cast<const uint8_t*>(AOctets);
  size_t LEcrits = 0;
  bool LOk = true;
  while (LOk && LEcrits < ATaille) {
    const ssize_t n = s.Ecrire(f, p + LEcrits, ATaille - LEcrits);
    if (n < 0 && errno == EINTR) continue;
    LOk = n > 0;
    if (LOk) LEcrits += static_cast<size_t>(n);
  }
  s.Fermer(f);
  if (!LOk) throw Exception(Format(RS_CaptureEcritureImpossible, {DepuisUtf8(AChemin)}));
}

// The folder and its missing parents, 0700.
void CapCreerDossiers(const std::string& ADossier) {
  ISystemeFichiers& s = SystemeFichiers();
  std::string LChemin;
  size_t i = 0;
  while (i <= ADossier.size()) {
    const size_t j = ADossier.find('/', i);
    const size_t LFin = j == std::string::npos ? ADossier.size() : j;
    LChemin = ADossier.substr(0, LFin);
    if (!LChemin.empty() && s.CreerDossier(LChemin, 0700) != 0 && errno != EEXIST)
      throw Exception(Format(RS_CaptureEcritureImpossible, {DepuisUtf8(LChemin)}));
    if (j == std::string::npos) break;
    i = j + 1;
  }
}

}  // namespace

TypeLimitesInfosFenetres& LimitesInfosFenetres() {
  static TypeLimitesInfosFenetres s;
  return s;
}

// --- The pending requests.

TDemandesCapturesFenetres& TDemandesCapturesFenetres::Instance() {
  static TDemandesCapturesFenetres s;
  return s;
}

uint64_t TDemandesCapturesFenetres::Emettre(int32_t AConnexion, const void* AProprietaire,
                                            TReponse AReponse) {
  uint64_t LJeton = 0;
  while (LJeton == 0 || FDemandes.count(LJeton)) TirerOctetsAleatoires(&LJeton, sizeof LJeton);
  FDemandes.emplace(LJeton, TDemande{AConnexion, AProprietaire, std::move(AReponse)});
  return LJeton;
}

bool TDemandesCapturesFenetres::Repondre(int32_t AConnexion, uint64_t AJeton,
                                         const TCommandeEnvoyerInfosFenetres& AInfos) {
  auto it = FDemandes.find(AJeton);
  if (it == FDemandes.end() || it->second.Connexion != AConnexion) return false;
  TReponse LReponse = std::move(it->second.Reponse);
  FDemandes.erase(it);
  if (LReponse) LReponse(AInfos);
  return true;
}

void TDemandesCapturesFenetres::Expirer(const void* AProprietaire) {
  std::erase_if(FDemandes, [&](const auto& d) { return d.second.Proprietaire == AProprietaire; });
}

// --- TCommandeCapturerFenetres.

TCommandeCapturerFenetres::TCommandeCapturerFenetres(IPtr<IInterlocuteur> AInterlocuteur,
                                                     uint64_t AReponse)
    : TCommandeReseau(std::move(AInterlocuteur)), FReponse(AReponse) {
  TRegistre r(u"Software\\Corvalis\\MALVERO Serveur\\Debug");
  const int32_t LMethode = r.LireEntier(u"MethodeCapture", MRIF_PrintWindow);
  FMethode = LMethode >= MRIF_GetDC && LMethode <= MRIF_PrintWindow
                 ? static_cast<TypeMethodeRecuperationInfosFenetre>(LMethode)
                 : MRIF_PrintWindow;
  FFlagsGetDCEx = r.LireEntier(u"FlagsGetDCEx", 0);
}

void TCommandeCapturerFenetres::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireInt64(static_cast<int64_t>(FReponse));
  AFormateur->EcrireByte(FMethode);
  AFormateur->EcrireLongInt(FFlagsGetDCEx);
}

void TCommandeCapturerFenetres::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  int64_t r = 0;
  uint8_t m = 0;
  CapLu(AFormateur->LireInt64(r));
  CapLu(AFormateur->LireByte(m));
  CapLu(AFormateur->LireLongInt(FFlagsGetDCEx));
  if (m > MRIF_PrintWindow) CapHorsLimites(u"Methode");
  FReponse = static_cast<uint64_t>(r);
  FMethode = static_cast<TypeMethodeRecuperationInfosFenetre>(m);
}

void TCommandeCapturerFenetres::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> i;
  if (!g || !g->ChercherInterlocuteur(KCapInterlocuteurReponse, i)) return;
  IPtr<TCommandeEnvoyerInfosFenetres> o = Nouveau<TCommandeEnvoyerInfosFenetres>(i, *this);
  IPtr<IResultat> r;
  o->Traiter(TComportementAsynchrone::Instance(), 0, r);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeCapturerFenetres);

// --- TCommandeEnvoyerInfosFenetres.

TCommandeEnvoyerInfosFenetres::TCommandeEnvoyerInfosFenetres(
    IPtr<IInterlocuteur> AInterlocuteur, const TCommandeCapturerFenetres& ADemande)
    : TCommandeReseau(std::move(AInterlocuteur)), FReponse(ADemande.FReponse) {
  // No main window, no window to list here.
  FIconifiee = false;
  for (uint32_t h : ListerFenetresProcessus()) {
    TypeInfosFenetre f;
    f.Handle = h;
    f.Titre = CapTronquer(f.Titre);
    f.Classe = CapTronquer(f.Classe);
    f.Methode = ADemande.FMethode;
    f.FlagsEx = ADemande.FFlagsGetDCEx;
    FFenetres.push_back(std::move(f));
  }
}

void TCommandeEnvoyerInfosFenetres::SerialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireInt64(static_cast<int64_t>(FReponse));
  AFormateur->EcrireBooleen(FIconifiee);
  AFormateur->EcrireLongInt(static_cast<int32_t>(FFenetres.size()));
  for (const TypeInfosFenetre& f : FFenetres) {
    AFormateur->EcrireCardinal(f.Handle);
    CapEcrireTexte(AFormateur, f.Titre);
    CapEcrireTexte(AFormateur, f.Classe);
    AFormateur->EcrireLongInt(f.Position.Left);
    AFormateur->EcrireLongInt(f.Position.Top);
    AFormateur->EcrireLongInt(f.Position.Right);
    AFormateur->EcrireLongInt(f.Position.Bottom);
    AFormateur->EcrireByte(f.Methode);
    AFormateur->EcrireLongInt(f.FlagsEx);
    AFormateur->EcrireLongInt(static_cast<int32_t>(f.Contenu.size()));
    if (!f.Contenu.empty())
      AFormateur->EcrireOctets(f.Contenu.data(), static_cast<int32_t>(f.Contenu.size()));
  }
}

void TCommandeEnvoyerInfosFenetres::DeserialiserParametres(IFormatter* AFormateur) {
  TCommandeReseau::DeserialiserParametres(AFormateur);
  const TypeLimitesInfosFenetres& LLimites = LimitesInfosFenetres();
  int64_t r = 0;
  bool LIconifiee = false;
  int32_t n = 0;
  CapLu(AFormateur->LireInt64(r));
  CapLu(AFormateur->LireBooleen(LIconifiee));
  CapLu(AFormateur->LireLongInt(n));
  // A window takes 37 bytes at least: a count beyond what arrived is false.
  if (n < 0 || n > LLimites.NbFenetres || int64_t{n} * 37 > CapRestant(AFormateur))
    CapHorsLimites(u"Nombre");
  TypeTableauInfosFenetres LFenetres(static_cast<size_t>(n));
  for (TypeInfosFenetre& f : LFenetres) {
    uint8_t m = 0;
    int32_t LTaille = 0;
    CapLu(AFormateur->LireCardinal(f.Handle));
    f.Titre = CapLireTexte(AFormateur, u"Titre");
    f.Classe = CapLireTexte(AFormateur, u"Classe");
    CapLu(AFormateur->LireLongInt(f.Position.Left));
    CapLu(AFormateur->LireLongInt(f.Position.Top));
    CapLu(AFormateur->LireLongInt(f.Position.Right));
    CapLu(AFormateur->LireLongInt(f.Position.Bottom));
    CapLu(AFormateur->LireByte(m));
    if (m > MRIF_PrintWindow) CapHorsLimites(u"Methode");
    f.Methode = static_cast<TypeMethodeRecuperationInfosFenetre>(m);
    CapLu(AFormateur->LireLongInt(f.FlagsEx));
    CapLu(AFormateur->LireLongInt(LTaille));
    if (LTaille < 0 || LTaille > LLimites.TailleContenu || LTaille > CapRestant(AFormateur))
      CapHorsLimites(u"Contenu");
    f.Contenu.resize(static_cast<size_t>(LTaille));
    if (LTaille > 0) CapLu(AFormateur->LireOctets(f.Contenu.data(), LTaille));
  }
  FReponse = static_cast<uint64_t>(r);
  FIconifiee = LIconifiee;
  FFenetres = std::move(LFenetres);
}

void TCommandeEnvoyerInfosFenetres::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  TDemandesCapturesFenetres::Instance().Repondre(CapConnexionArrivee(), FReponse, *this);
}

TS_DECLARER_CLASSE_SERIALISABLE(TCommandeEnvoyerInfosFenetres);

bool EstOrdreCaptureVersClients(const TClasse& AClasse) {
  return AClasse.HeriteDe(TCommandeCapturerFenetres::ClasseStatique());
}

// --- The windows of the process.

std::vector<uint32_t> ListerFenetresProcessus(uint32_t) {
  return {};
}

bool FermerFenetresProcessus(uint32_t AFormulaire) {
  bool LFerme = false;
  for (uint32_t h : ListerFenetresProcessus(AFormulaire)) LFerme = LFerme || h != 0;
  return LFerme;
}

bool FermerFenetresEtSaisies(uint32_t AFormulaire) {
  return FermerFenetresProcessus(AFormulaire);
}

// --- The captures on disk.

UString NomFichierCapture(const TypeInfosFenetre& AFenetre) {
  switch (AFenetre.Methode) {
    case MRIF_GetDC:
      return Format(u"%x_GetDC.jpg", {AFenetre.Handle});
    case MRIF_GetDCEx:
      return Format(u"%x_GetDCEx_%x.jpg", {AFenetre.Handle, AFenetre.FlagsEx});
    case MRIF_PrintWindow:
      break;
  }
  return Format(u"%x_PrintWindow.jpg", {AFenetre.Handle});
}

UString TexteInfosCaptures(const TCommandeEnvoyerInfosFenetres& AInfos) {
  UString t;
  if (AInfos.FIconifiee) t += u"L'application MALVERO Client est iconifiée !!!\r\n";
  for (const TypeInfosFenetre& f : AInfos.FFenetres)
    t += Format(u"Handle : %x Titre : \"%s\" Classe : \"%s\" Position : (%d,%d)-(%d,%d), ",
                {f.Handle, f.Titre, f.Classe, f.Position.Left, f.Position.Top, f.Position.Right,
                 f.Position.Bottom}) +
         u"\r\n";
  return t;
}

void EnregistrerCaptures(const TCommandeEnvoyerInfosFenetres& AInfos, const UString& ADossier) {
  std::string LDossier = VersUtf8(ADossier);
  while (LDossier.size() > 1 && LDossier.back() == '/') LDossier.pop_back();
  CapCreerDossiers(LDossier);
  for (const TypeInfosFenetre& f : AInfos.FFenetres)
    CapEcrireFichier(LDossier + "/" + VersUtf8(NomFichierCapture(f)), f.Contenu.data(),
                     f.Contenu.size());
  const UString LTexte = TexteInfosCaptures(AInfos);
  std::string LOctets = LTexte.empty() ? std::string() : "\xEF\xBB\xBF" + VersUtf8(LTexte);
  CapEcrireFichier(LDossier + "/Infos.txt", LOctets.data(), LOctets.size());
}

}  // namespace tessaron
