// The stream handlers of user files, previous years' bases, bases by file
// name, preparation files, hosting files and base archives.
#include "server/GestionsFluxFichiers.h"

#include <cerrno>
#include <cstdio>

#include "database/NetBase.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "protocol/EtatModeExclusif.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/base/BaseXiSco.h"
#include "school/files/FluxNetBaseFichiers.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresPropriete.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/ImplServiceInfosFichiersServeur.h"
#include "server/ServicesFichiersBase.h"
#include "service/application/ContexteExecution.h"

namespace tessaron {

namespace {

// The largest entry a base is read from in an archive.
constexpr int64_t KGfTailleMaxEntree = int64_t{4} << 30;

// Every guard below refuses through here. As it never returns, a guard that comes back has passed
// and its caller has no result to test.
[[noreturn]] void GfRefuser() {
  throw Exception(Charger(RS_ActionRefuseeParLeServeur));
}

// A received stream comes from the connection of the current request.
void GfVerifierConnexion(int32_t AIdentClient) {
  // AIdentClient is the connection the transfer belongs to, the extension gives the user of the
  // current request. No current user at all is refused like a mismatch.
  IPtr<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  if (!u || u->GetIdentConnexion() != AIdentClient) GfRefuser();
}

void GfExigerLogue() {
  if (!DemandeurLogue()) GfRefuser();
}

void GfExigerAdministrateur() {
  if (!DemandeurAdministrateur()) GfRefuser();
}

// The single wording for failed file access. Callers pass a system error text, a path or the
// message of an inner exception, and nothing after the call runs.
[[noreturn]] void GfEchecAcces(const UString& AMessage) {
  throw Exception(Format(u"Echec lors l'accès au fichier (%s)", {AMessage}));
}

// The whole content of a file into AFlux.
void GfCopierFichier(const UString& AChemin, TStream& AFlux) {
  // The file is read whole into memory before AFlux is touched, so a failed read leaves AFlux as
  // it was. The bytes go in at the current position: AFlux is neither emptied nor rewound here.
  std::string LContenu;
  if (!LireFichierEntier(TPath::VersNatif(AChemin), LContenu))
    GfEchecAcces(TexteErreurSysteme(errno));
  AFlux.WriteBuffer(LContenu.data(), static_cast<int64_t>(LContenu.size()));
}

// AFlux from its start replaces AChemin whole.
void GfEcrireFichier(const UString& AChemin, TStream& AFlux) {
  // A stream that has just been filled stands at its end; without the rewind the new file would be
  // empty.
  AFlux.SetPosition(0);
  // The callback writes the new content to the descriptor it is given, and returning false reports
  // a failed write. The result is 0 or a system error code. Mode 0660 gives read and write to
  // owner and group, nothing to others.
  const int e = RemplacerFichier(TPath::VersNatif(AChemin), 0660, [&](int d) {
    uint8_t t[65536];
    // Copying by blocks keeps memory use at 64 KiB whatever the stream's size. Only the n bytes
    // really read are written: with full reads, 150000 bytes go out as 65536, 65536 and 18928.
    for (int64_t n; (n = AFlux.Read(t, sizeof t)) > 0;)
      if (!EcrireTout(d, t, static_cast<size_t>(n))) return false;
    return true;
  });
  if (e != 0)
    throw Exception(Format(u"Ecriture impossible (%s) : %s", {AChemin, TexteErreurSysteme(e)}));
}

// Gives the base of rank 0 only when it is loaded and is a TBaseXiSco, nil otherwise. The pointer
// is borrowed: callers use it and do not delete it.
TBaseXiSco* GfBasePubliee(UString* ANom = nullptr) {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  if (!l || !l->GetNetBase(0) || !l->BaseChargee(0)) return nullptr;
  // Filled before the type is tested, so ANom may be set although nil is returned; callers must
  // test the pointer, not the name.
  if (ANom) *ANom = l->NomCompletFichierBase(0);
  return dynamic_cast<TBaseXiSco*>(l->GetBaseXi(0));
}

// --- User parameter files.

// The base file whose user files are meant: the published base's, or a
// listed previous year's ".bap"; empty for anything else.
UString GfFichierBase(const TInfosFluxParametresUtilisateur& AInfos) {
  // Only the path is needed here, so unlike GfBasePubliee this does not ask whether the base is
  // loaded.
  if (AInfos.GenreBase == GBDPC_BasePubliee) {
    TNetBase* b = NetBaseDeRang(0);
    return b ? b->GetChemin() : UString();
  }
  if (AInfos.GenreBase == GBDPC_BaseAnneePrecedente) {
    IPtr<IGestionBasesAnneesPrecedentes> g = GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
    return g ? g->GetNomFichierBase(AInfos.IdentifiantBase) : UString();
  }
  // An empty path makes Produire send nothing and Exploiter write nothing; neither treats it as an
  // error.
  return {};
}

// The precision pads with zeros on the left and never cuts: 26 on 8 digits gives "0000001A", and
// 300 on 2 digits gives "12C". A 32-bit value has at most 8 digits, so the widths used here (2 and
// 8) fit the buffer.
UString GfHexa(uint32_t AValeur, int ALargeur) {
  char t[16];
  std::snprintf(t, sizeof t, "%.*X", ALargeur, AValeur);
  return DepuisUtf8(t);
}

// The request carries two numbers and its kind says which one counts. The file name and the access
// check both go through here, so the user checked is the user whose file is opened.
uint32_t GfNumero(const TInfosFluxParametresUtilisateur& AInfos) {
  return AInfos.GenreUtilisateur != 0 ? AInfos.NumeroUtilisateur1 : AInfos.NumeroUtilisateur0;
}

// The user's file beside ABase, the older name (without the product)
// moved to it first.
UString GfFichierUtilisateur(const UString& ABase, const TInfosFluxParametresUtilisateur& AInfos) {
  // The folder is named after the base file without its extension. For a base "/d/Base.x", kind 1,
  // number 26 and product 2, the file is "/d/Base/UTILISATEURS/01_0000001A_02.util" and its older
  // name "01_0000001A.util".
  const UString LDossier = TPath::Make(TPath::ChangeFileExt(ABase, u""), u"UTILISATEURS");
  const UString LDebut = GfHexa(AInfos.GenreUtilisateur, 2) + u"_" + GfHexa(GfNumero(AInfos), 8);
  const UString LFichier =
      TPath::Make(LDossier, LDebut + u"_" + GfHexa(AInfos.Produit, 2) + u".util");
  const UString LAncien = TPath::Make(LDossier, LDebut + u".util");
  // A file already under the new name wins and the older one then stays where it is. Produire
  // comes through here too, so a mere read can rename a file.
  if (!TFile::Exists(LFichier) && TFile::Exists(LAncien))
    SystemeFichiers().Renommer(TPath::VersNatif(LAncien), TPath::VersNatif(LFichier));
  return LFichier;
}

// That user himself (kind and number of the connection) or an administrator.
void GfVerifierUtilisateur(const TInfosFluxParametresUtilisateur& AInfos) {
  IPtr<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  if (!u || !DemandeurLogue()) GfRefuser();
  // Any non-zero kind counts as 1, in step with GfNumero, so that the number compared comes from
  // the matching field on both sides.
  const uint8_t LGenre = AInfos.GenreUtilisateur != 0 ? 1 : 0;
  const uint32_t LNumero = LGenre ? u->GetIdentEtendu() : u->GetNumeroUtilisateur();
  // Kind and number must both match: number 26 of kind 0 and number 26 of kind 1 are two different
  // users.
  if (u->GetGenreUtilisateur() == LGenre && LNumero == GfNumero(AInfos)) return;
  GfExigerAdministrateur();
}

// --- Bases by file name.

bool GfEstArchive(const UString& AChemin) {
  // The extension is compared with its dot and in lower case, so "X.ZIP" is an archive. A ".bap"
  // file is not in the list and is therefore sent as it stands, without being opened.
  const UString e = MinusculesAscii(TPath::ExtractFileExt(AChemin));
  for (const char16_t* x : {u".zip", u".hqrv", u".hphotos", u".hcourriers", u".hdocjoints",
                            u".hdocjointetablissement", u".hqts"})
    if (e == x) return true;
  return false;
}

// Folders are stored in resolved form because GfDirectementDans compares them as plain text with
// the resolved parent of a file. An empty or unresolvable folder is simply not added.
void GfAjouterDossierReel(std::vector<std::string>& ADossiers, const UString& ADossier) {
  if (ADossier.empty()) return;
  std::string r;
  UString d = ADossier;
  for (char16_t& c : d)
    if (c == u'\\') c = u'/';
  if (!SystemeFichiers().CheminReel(TPath::VersNatif(d), r)) return;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  // The trailing "/" is gone by now, since "/srv/b/" would never equal the parent "/srv/b". The
  // root keeps its "/", which is the form GfDirectementDans gives to the parent of a file lying
  // there.
  ADossiers.push_back(r);
}

// A file lying directly in one of ADossiers once every link and ".." of
// its path is resolved: the users' files, photos and documents of the
// annex folders below are not bases to fetch by name.
bool GfDirectementDans(const UString& AChemin, const std::vector<std::string>& ADossiers) {
  // System calls take C strings and stop at a NUL, so a path holding one could be checked under
  // one name and opened under another.
  if (AChemin.empty() || AChemin.find(u'\0') != UString::npos) return false;
  UString c = AChemin;
  for (char16_t& x : c)
    if (x == u'\\') x = u'/';
  std::string r;
  // A relative path would depend on the process's current directory, so only absolute ones are
  // accepted. The resolution comes before the comparison, otherwise ".." or a link could lead out
  // of a listed folder.
  if (c.front() != u'/' || !SystemeFichiers().CheminReel(TPath::VersNatif(c), r)) return false;
  // Only the immediate parent is compared, and in full: "/srv/b/x/../a.kiv" resolves to
  // "/srv/b/a.kiv" and passes for "/srv/b", while "/srv/b/x/a.kiv" has the parent "/srv/b/x" and
  // does not.
  const size_t p = r.rfind('/');
  const std::string d = p == 0 ? std::string("/") : r.substr(0, p);
  for (const std::string& a : ADossiers)
    if (d == a) return true;
  return false;
}

}  // namespace

// Worked out anew at each call, so a changed folder counts from the next request. The same folder
// may appear twice, which does not matter as the list only serves to look for a match.
std::vector<std::string> DossiersBasesParNom() {
  std::vector<std::string> r;
  IPtr<IGestionnaireRepertoire> g;
  if (ObtenirGestionnaireRepertoire(g))
    for (const char16_t* c : {u"SAUVEGARDE", u"ARCHIVAGE", u"ARCHIVESPECIALE", u"ANNEEPRECEDENTE",
                              u"PREPARATIONANNEESUIVANTE"}) {
      // Declared inside the loop so that a name without a folder leaves an empty text, which is
      // dropped, and not the folder of the previous turn.
      UString d;
      g->GetRepertoire(c, d);
      GfAjouterDossierReel(r, d);
    }
  // Dossier() belongs to the concrete class, hence the cast. It also brings in the fallback
  // folder, which the folder manager does not know.
  if (auto* a = dynamic_cast<TGestionBasesAnneesPrecedentes*>(
          GetExtensionTypee<IGestionBasesAnneesPrecedentes>().get()))
    GfAjouterDossierReel(r, a->Dossier());
  if (TNetBase* b = NetBaseDeRang(0))
    GfAjouterDossierReel(r, TPath::ExtractFilePath(b->GetChemin()));
  return r;
}

// --- TGestionFluxParametresUtilisateur.

bool TGestionFluxParametresUtilisateur::PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux) {
  return dynamic_cast<TInfosFluxParametresUtilisateur*>(AInfos) != nullptr;
}

void TGestionFluxParametresUtilisateur::Produire(TInfosFlux* ARequete, TStream* AFlux,
                                                 IPtr<TInfosFlux>&) {
  auto& LInfos = dynamic_cast<TInfosFluxParametresUtilisateur&>(*ARequete);
  // Outside the try on purpose: a refusal must reach the client, whereas a failure to read only
  // gives an empty stream.
  GfVerifierUtilisateur(LInfos);
  try {
    const UString LBase = GfFichierBase(LInfos);
    if (LBase.empty()) return;
    const UString LFichier = GfFichierUtilisateur(LBase, LInfos);
    if (!TFile::Exists(LFichier)) return;
    TMemoryStream m;
    GfCopierFichier(LFichier, m);
    // Writing left the position at the end of m, and the copy starts from the current position.
    m.SetPosition(0);
    AFlux->CopyFrom(m, m.GetSize());
  } catch (const Exception&) {
    AFlux->SetSize(0);
  }
}

void TGestionFluxParametresUtilisateur::ApresProduction(int32_t AIdentClient, TInfosFlux*) {
  if (IPtr<IManipulationEtatModeExclusif> e = GetExtensionTypee<IManipulationEtatModeExclusif>())
    e->ChangerVerrouModeExclusif(false, 3, AIdentClient);
}

IPtr<TInfosFlux> TGestionFluxParametresUtilisateur::Exploiter(int32_t AIdentClient,
                                                              TInfosFlux* AInfosProduit,
                                                              TStream* AFlux) {
  auto& LInfos = dynamic_cast<TInfosFluxParametresUtilisateur&>(*AInfosProduit);
  GfVerifierConnexion(AIdentClient);
  GfVerifierUtilisateur(LInfos);
  try {
    const UString LBase = GfFichierBase(LInfos);
    // Produire does not make this test; here it keeps a folder of user files from being created
    // beside a base that is no longer there.
    if (LBase.empty() || !TFile::Exists(LBase)) return nullptr;
    const UString LFichier = GfFichierUtilisateur(LBase, LInfos);
    // The folder must exist before the write, as the new content is first written beside the final
    // file.
    TDirectory::CreateDirectory(TPath::ExtractFilePath(LFichier));
    GfEcrireFichier(LFichier, *AFlux);
  } catch (const Exception&) {
    // A user's settings that cannot be written are not the transfer's failure.
  }
  return nullptr;
}

// --- TGestionFluxBaseAnneePrecedente.

bool TGestionFluxBaseAnneePrecedente::PeutTraiter(TInfosFlux* AInfos,
                                                  TypeTraitementFlux ATraitement) {
  // The two directions carry different descriptions: a request with an identifier and a digest one
  // way, the new base's name and dates the other.
  return ATraitement == TF_Production
             ? dynamic_cast<TInfosProductionFluxBaseAnneePrecedente*>(AInfos) != nullptr
             : dynamic_cast<TInfosExploitationFluxBaseAnneePrecedente*>(AInfos) != nullptr;
}

void TGestionFluxBaseAnneePrecedente::Produire(TInfosFlux* ARequete, TStream* AFlux,
                                               IPtr<TInfosFlux>& AInfosProduit) {
  auto& LInfos = dynamic_cast<TInfosProductionFluxBaseAnneePrecedente&>(*ARequete);
  GfExigerLogue();
  const UString LErreur = u"Erreur lors de la récupération de la base";
  IPtr<IGestionBasesAnneesPrecedentes> g = GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
  UString LNom, LEmpreinte;
  TypeVersion LVersion;
  // An identifier that is not listed gives the same error as a missing extension.
  if (!g || !g->GetInfosBase(LInfos.Identifiant, LNom, LVersion, LEmpreinte))
    throw Exception(LErreur);
  TypeVersion LCourante;
  // Cut to three numbers because the list records only three; a fourth number on one side alone
  // would distort the comparison below.
  if (IPtr<IInformationApplication> i = GetInformationApplication())
    LCourante = TypeVersion(i->GetVersion(), 3);
  const bool LAncienne = LVersion < LCourante;
  auto r = Nouveau<TInfosFluxBaseAnneePrecedenteProduit>(true);
  r->Identifiant = LInfos.Identifiant;
  r->Nom = LNom;
  // The request gives the digest of the copy the client already has. The content is sent when that
  // copy differs, or when the recorded version is older than the running one even if the digests
  // agree, since the base may then be converted.
  if (LEmpreinte != LInfos.Empreinte || LAncienne) {
    const std::vector<uint8_t> LContenu = g->GetContenuBase(LInfos.Identifiant, true);
    if (LContenu.empty()) throw Exception(LErreur);
    AFlux->WriteBuffer(LContenu.data(), static_cast<int64_t>(LContenu.size()));
    // The content may have been converted on the way: its digest anew.
    if (!g->GetInfosBase(LInfos.Identifiant, LNom, LVersion, LEmpreinte)) throw Exception(LErreur);
    r->Empreinte = LEmpreinte;
  } else {
    // No bytes and no digest are sent: the client's copy and the digest it gave still hold.
    r->Inchangee = true;
  }
  AInfosProduit = r;
}

void TGestionFluxBaseAnneePrecedente::ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) {
  auto* LInfos = dynamic_cast<TInfosProductionFluxBaseAnneePrecedente*>(ARequete);
  // The request itself can ask that this opening not be recorded.
  if (!LInfos || LInfos->SansEnregistrerOuverture) return;
  IPtr<IGestionBaseDemandeeConnexion> s = GetExtensionTypee<IGestionBaseDemandeeConnexion>();
  IPtr<IGestionBasesAnneesPrecedentes> g = GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
  UString LNom, LEmpreinte;
  TypeVersion LVersion;
  // Only the request is passed in, so the name is looked up again. A base removed in the meantime
  // is not recorded.
  if (s && g && g->GetInfosBase(LInfos->Identifiant, LNom, LVersion, LEmpreinte))
    s->GestionGenreBaseDemandee(AIdentClient, GBDPC_BaseAnneePrecedente, LNom);
}

IPtr<TInfosFlux> TGestionFluxBaseAnneePrecedente::Exploiter(int32_t AIdentClient,
                                                            TInfosFlux* AInfosProduit,
                                                            TStream* AFlux) {
  auto& LInfos = dynamic_cast<TInfosExploitationFluxBaseAnneePrecedente&>(*AInfosProduit);
  GfVerifierConnexion(AIdentClient);
  GfExigerAdministrateur();
  IPtr<IGestionBasesAnneesPrecedentes> g = GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
  if (!g) throw Exception(u"Erreur lors de la récupération de la base");
  std::vector<uint8_t> LOctets(static_cast<size_t>(AFlux->GetSize()));
  AFlux->SetPosition(0);
  // An empty stream skips the read, as the data pointer of an empty vector may be null.
  if (!LOctets.empty()) AFlux->ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  // The end date goes before the start date. Both parameters have the same type, so the compiler
  // would not notice an exchange. The false says that this is not a next-year preparation base.
  g->AjouterBase(LInfos.Nom, LInfos.NomBaseChoisie, LOctets, false, LInfos.DernierJour,
                 LInfos.PremierJour);
  return nullptr;
}

// --- TGestionFluxBaseArchivee.

bool TGestionFluxBaseArchivee::PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Production &&
         dynamic_cast<TInfosProductionFluxBaseArchivee*>(AInfos) != nullptr;
}

void TGestionFluxBaseArchivee::Produire(TInfosFlux* ARequete, TStream* AFlux,
                                        IPtr<TInfosFlux>& AInfosProduit) {
  auto& LInfos = dynamic_cast<TInfosProductionFluxBaseArchivee&>(*ARequete);
  GfExigerLogue();
  const UString& LChemin = LInfos.Chemin;
  // The folder is checked before the file's existence, and both failures give the same message, so
  // the answer does not reveal whether a file exists elsewhere.
  if (!GfDirectementDans(LChemin, DossiersBasesParNom()) || !TFile::Exists(LChemin))
    GfEchecAcces(LChemin);
  try {
    // In this format "nn" stands for minutes, "mm" being the month. ApresProduction formats the
    // date in the same way, so the date recorded reads like the one sent.
    const UString LDate = FormaterDate(u"dd/mm/yyyy hh:nn", TFile::LastWriteTime(LChemin).Valeur);
    auto r = Nouveau<TInfosFluxBaseArchiveProduit>(true);
    r->DateFichier = LDate;
    r->Chemin = LChemin;
    if (GfEstArchive(LChemin)) {
      TCvAbUnZipper z;
      z.OuvrirFichier(LChemin);
      // The first ".kiv" entry that is not a folder is sent and the rest ignored: from "Docs/",
      // "notes.txt", "Base.KIV" and "Autre.kiv", the client receives "Base.KIV".
      for (size_t i = 0; i < z.NombreEntrees(); ++i) {
        if (z.EstDossier(i) || MinusculesAscii(TPath::ExtractFileExt(z.NomEntree(i))) != u".kiv")
          continue;
        // The entry is held whole in memory; the limit passed is 4 x 2^30, that is 4294967296
        // bytes.
        const std::string LContenu = z.LireEntree(i, KGfTailleMaxEntree);
        AFlux->WriteBuffer(LContenu.data(), static_cast<int64_t>(LContenu.size()));
        r->NomBase = z.NomEntree(i);
        AInfosProduit = r;
        return;
      }
      // No base in the archive: nothing sent, no answer.
      return;
    }
    GfCopierFichier(LChemin, *AFlux);
    // For a plain file the base's name is the full path asked for, where an archive gives the name
    // of the entry.
    r->NomBase = LChemin;
    AInfosProduit = r;
  } catch (const Exception& e) {
    // Bytes already written are dropped before the error is raised again, so that no truncated
    // base is left in the stream.
    AFlux->SetSize(0);
    GfEchecAcces(e.Message());
  }
}

void TGestionFluxBaseArchivee::ApresProduction(int32_t AIdentClient, TInfosFlux* ARequete) {
  auto* LInfos = dynamic_cast<TInfosProductionFluxBaseArchivee*>(ARequete);
  IPtr<IGestionBaseDemandeeConnexion> s = GetExtensionTypee<IGestionBaseDemandeeConnexion>();
  // The date is read again from the file, since the answer built by Produire is not passed here. A
  // file that has gone is not recorded.
  if (!LInfos || !s || !TFile::Exists(LInfos->Chemin)) return;
  s->GestionGenreBaseDemandee(
      AIdentClient, LInfos->GenreBase,
      FormaterDate(u"dd/mm/yyyy hh:nn", TFile::LastWriteTime(LInfos->Chemin).Valeur));
}

// --- TGestionFluxBasePreparationAnneeSuivante.

bool TGestionFluxBasePreparationAnneeSuivante::PeutTraiter(TInfosFlux* AInfos,
                                                           TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Production &&
         dynamic_cast<TInfosProductionFluxBasePreparationAnneeSuivante*>(AInfos) != nullptr;
}

void TGestionFluxBasePreparationAnneeSuivante::Produire(TInfosFlux* ARequete, TStream* AFlux,
                                                        IPtr<TInfosFlux>&) {
  auto& LInfos = dynamic_cast<TInfosProductionFluxBasePreparationAnneeSuivante&>(*ARequete);
  GfExigerAdministrateur();
  IPtr<IGestionBasePreparationAnneeSuivante> p =
      GetExtensionTypee<IGestionBasePreparationAnneeSuivante>();
  if (!p) throw Exception(u"Absence extension !!");
  try {
    // The client gives a year, never a path; the extension turns it into the file name. A failure
    // there or in the read comes out as an access failure, with AFlux emptied.
    GfCopierFichier(p->GetNomFichierPreparation(LInfos.Annee), *AFlux);
  } catch (const Exception& e) {
    AFlux->SetSize(0);
    GfEchecAcces(e.Message());
  }
}

// --- TGestionFluxFichierHebergement.

bool TGestionFluxFichierHebergement::PeutTraiter(TInfosFlux* AInfos,
                                                 TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Exploitation &&
         dynamic_cast<TInfosFluxFichierHebergement*>(AInfos) != nullptr;
}

IPtr<TInfosFlux> TGestionFluxFichierHebergement::Exploiter(int32_t AIdentClient, TInfosFlux*,
                                                           TStream* AFlux) {
  GfVerifierConnexion(AIdentClient);
  GfExigerAdministrateur();
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  // Without a base at rank 0 nothing is extracted and there is no answer.
  if (!l || !l->GetNetBase(0)) return nullptr;
  const bool LChargee = l->BaseChargee(0);
  // A base that is present but not loaded does not stop the extraction: the extractor is told so
  // by LChargee and receives the identifier 0, as it does when the base has no property settings.
  auto* LBase = LChargee ? dynamic_cast<TBaseXiSco*>(l->GetBaseXi(0)) : nullptr;
  const uint32_t LIdent = LBase && LBase->ParametresPropriete()
                              ? LBase->ParametresPropriete()->GetIdentificateurBase()
                              : 0;
  // The set of annex files to extract is fixed here and does not depend on what the sender
  // describes.
  TExtracteurArchiveHebergement x(LChargee, nullptr, {}, {},
                                  TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(159), {},
                                  LIdent);
  // Journaled before the extraction, so the attempt leaves a trace even when Extraire raises.
  JournaliserArchive(u"Informations", u"Extraction sur serveur hébergé pour compléter la base", {});
  AFlux->SetPosition(0);
  x.Extraire(*AFlux);
  auto r = Nouveau<TInfosFluxExploiteFichierHebergement>(true);
  r->NombreEntrees = x.NombreExtraits();
  return r;
}

// --- The published base's archives.

bool TGestionFluxArchiveBase::PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux) {
  return dynamic_cast<TInfosFluxArchiveBase*>(AInfos) != nullptr;
}

void TGestionFluxArchiveBase::Produire(TInfosFlux* ARequete, TStream* AFlux, IPtr<TInfosFlux>&) {
  auto& LInfos = dynamic_cast<TInfosFluxArchiveBase&>(*ARequete);
  GfExigerLogue();
  TypeFichiersAnnexesArchives LEnsemble =
      TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(LInfos.FichiersAnnexes);
  // Tested on the set the client asked for, before anything is built. It must stay ahead of the
  // construction, which writes straight into AFlux.
  if (LEnsemble.Contient(FAA_FichierProfils)) GfExigerAdministrateur();
  // Added whatever the client asked for.
  LEnsemble.Inclure(FAA_InternetCategorie);
  UString LNom;
  TBaseXiSco* LBase = GfBasePubliee(&LNom);
  if (!LBase) throw Exception(u"Pas de base publiée");
  TConstructeurArchiveBaseComplete c(LBase, LEnsemble, LNom);
  c.LancerConstruction(AFlux, {});
}

bool TGestionFluxZipPreparationAnneeSuivante::PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux) {
  return dynamic_cast<TInfosFluxZipPreparationAnneeSuivante*>(AInfos) != nullptr;
}

// The request is ignored because it selects nothing: the archive is that of the published base.
void TGestionFluxZipPreparationAnneeSuivante::Produire(TInfosFlux*, TStream* AFlux,
                                                       IPtr<TInfosFlux>&) {
  GfExigerAdministrateur();
  UString LNom;
  TBaseXiSco* LBase = GfBasePubliee(&LNom);
  if (!LBase) throw Exception(u"Pas de base publiée");
  TConstructeurArchivePreparationAnneeSuivante c(LBase, LNom);
  c.LancerConstruction(AFlux, {});
}

// The handlers declare no fields of their own, so one instance of each serves all the transfers.
void AjouterGestionsFluxFichiers(TGestionnaireTransfertFluxServeur& AGestionnaire) {
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxParametresUtilisateur>());
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxBaseAnneePrecedente>());
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxBaseArchivee>());
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxBasePreparationAnneeSuivante>());
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxFichierHebergement>());
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxArchiveBase>());
  AGestionnaire.AjouterGestionFlux(Nouveau<TGestionFluxZipPreparationAnneeSuivante>());
}

}  // namespace tessaron
