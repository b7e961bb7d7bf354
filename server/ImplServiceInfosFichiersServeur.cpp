// The server files information services.
#include "server/ImplServiceInfosFichiersServeur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <span>
#include <string>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/ListeDouble.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/base/I_PilotageServeur.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/InstanciateurBase.h"
#include "school/files/ListeNetBases.h"
#include "school/files/UtilitaireParametresBase.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "service/application/ContexteExecution.h"
#include "service/application/ImplServiceCP_InfosFichiersServeur.h"

namespace tessaron {

namespace {

namespace fs = std::filesystem;

// The folders manager's keys of the server's own folders.
constexpr UStringView KIfsCodesDossiers[] = {u"BASECOURANTE",    u"SAUVEGARDE",
                                             u"ARCHIVAGE",       u"ARCHIVESPECIALE",
                                             u"ANNEEPRECEDENTE", u"PREPARATIONANNEESUIVANTE"};
// The zip-based archive kinds, whose first ".kiv" entry is the base.
constexpr UStringView KIfsExtensionsArchives[] = {u".zip", u".arch"};

// Single exit for refused requests; being marked noreturn, it lets callers write their tests as
// guards without an else branch.
[[noreturn]] void IfsRefuser() {
  throw Exception(Charger(RS_ActionRefuseeParLeServeur));
}

// "\" read as "/", native form.
fs::path IfsNatif(const UString& AChemin) {
  // Works on a copy, so the text sent by the caller stays intact for messages and results.
  UString LChemin = AChemin;
  for (char16_t& c : LChemin)
    if (c == u'\\') c = u'/';
  return fs::path(TPath::VersNatif(LChemin));
}

// The real path of an absolute path: links of its existing part resolved,
// "." and ".." folded (a missing tail holds no link). Empty on failure or
// for a relative path.
std::string IfsReel(const fs::path& AChemin) {
  // Recursion on the parent until a part that exists is found, then the missing names are put back
  // one by one. With "/srv/base" existing and "x" missing, "/srv/base/x/../n.kiv" goes up to
  // "/srv/base", becomes "/srv/base/x", folds to "/srv/base" and ends as "/srv/base/n.kiv".
  if (!AChemin.is_absolute()) return {};
  std::string r;
  if (SystemeFichiers().CheminReel(AChemin.string(), r)) return r;
  const fs::path LNom = AChemin.filename();
  const fs::path LParent = AChemin.parent_path();
  // The root is its own parent: without this stop, a root that cannot be resolved would recurse
  // for ever.
  if (LParent == AChemin) return {};
  // A trailing "/" gives an empty last name; it and "." add nothing to the path.
  if (LNom.empty() || LNom == ".") return IfsReel(LParent);
  std::string d = IfsReel(LParent);
  if (d.empty()) return {};
  // Folded only after the parent has been resolved, so ".." goes up from a link's target and not
  // from the link's own place.
  if (LNom == "..") return fs::path(d).parent_path().string();
  // The root already ends with "/"; adding another would give "//n", which no prefix comparison in
  // IfsSous expects.
  return d == "/" ? "/" + LNom.string() : d + "/" + LNom.string();
}

// With ASansLien the entry itself is examined, so a link to a folder answers false; without it the
// link is followed and answers true. A missing path answers false in both cases.
bool IfsEstDossier(const fs::path& AChemin, bool ASansLien = false) {
  struct stat e {};
  const int r = ASansLien ? SystemeFichiers().EtatLien(AChemin.string(), &e)
                          : SystemeFichiers().EtatChemin(AChemin.string(), &e);
  return r == 0 && S_ISDIR(e.st_mode);
}

// The names of the sub-folders of ADossier, dot entries included (not "."
// and ".."), links to folders too.
std::vector<std::string> IfsSousDossiers(const fs::path& ADossier) {
  std::vector<std::string> r;
  // O_DIRECTORY makes the opening fail on anything but a folder; a failure gives an empty list,
  // not an exception.
  const int d = SystemeFichiers().Ouvrir(ADossier.string(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return r;
  std::vector<TEntreeDossier> LEntrees;
  SystemeFichiers().ListerDossier(d, LEntrees);
  SystemeFichiers().Fermer(d);
  for (const TEntreeDossier& e : LEntrees)
    if (e.Nom != "." && e.Nom != ".." && IfsEstDossier(ADossier / e.Nom)) r.push_back(e.Nom);
  return r;
}

// Both sides must already be resolved by IfsReel, since the comparison is purely textual. The "/"
// added to the folder keeps neighbours apart: "/srv/base2/a" does not start with "/srv/base/",
// whereas "/srv/base/a" does.
bool IfsSous(const std::string& AChemin, const std::vector<std::string>& ADossiers) {
  for (const std::string& d : ADossiers) {
    if (AChemin == d) return true;
    const std::string LPrefixe = d == "/" ? d : d + "/";
    if (AChemin.starts_with(LPrefixe)) return true;
  }
  return false;
}

// Adds the resolved form, because EstDansDossiersServeur compares it with resolved paths. An empty
// name, a missing folder or a failed resolution adds nothing, and duplicates are kept since they
// do not change the answer.
void IfsAjouterDossier(std::vector<std::string>& ADossiers, const UString& ADossier) {
  if (ADossier.empty()) return;
  const fs::path p = IfsNatif(ADossier);
  if (!IfsEstDossier(p)) return;
  const std::string r = IfsReel(p);
  if (!r.empty()) ADossiers.push_back(r);
}

// The folder part of a path: up to and including its last "\", "/" or ":".
UString IfsPartieRepertoire(const UString& AChemin) {
  const size_t p = AChemin.find_last_of(u"\\/:");
  return p == UString::npos ? UString() : AChemin.substr(0, p + 1);
}

// Complement of IfsPartieRepertoire: the two results put end to end give the path back.
// "C:\bases\a.kiv" splits into "C:\bases\" and "a.kiv"; a bare "a.kiv" has an empty folder part,
// and "bases/" an empty name.
UString IfsPartieNom(const UString& AChemin) {
  const size_t p = AChemin.find_last_of(u"\\/:");
  return p == UString::npos ? AChemin : AChemin.substr(p + 1);
}

// The extension is lowered first, so "A.ZIP" counts as an archive.
bool IfsEstArchive(const UString& AFichier) {
  const UString e = MinusculesAscii(TPath::ExtractFileExt(AFichier));
  for (UStringView x : KIfsExtensionsArchives)
    if (e == x) return true;
  return false;
}

// Looked up at each use; it may be nil, which callers have to test.
IPtr<IPilotageServeur> IfsPilote() {
  return GetExtensionTypee<IPilotageServeur>();
}

// The base in service, loaded; nil otherwise.
TBaseXiSco* IfsBaseChargee(UString* ANom = nullptr) {
  // The list, the presence of a base and its loading are tested in that order before the base is
  // read. ANom is left untouched when one of these tests fails, so callers start from an empty
  // string.
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  constexpr int32_t r = TGestionnaireNetBaseAffichee::KRang;
  if (!l || !l->GetNetBase(r) || !l->BaseChargee(r)) return nullptr;
  if (ANom) *ANom = l->NomCompletFichierBase(r);
  return dynamic_cast<TBaseXiSco*>(l->GetBaseXi(r));
}

}  // namespace

// Built afresh at each call, so that a changed setting or a newly opened base counts at once. The
// order does not matter, since one matching folder is enough.
std::vector<std::string> DossiersServeurAutorises() {
  std::vector<std::string> r;
  IPtr<IGestionnaireRepertoire> g;
  UString LAnneesPrecedentes;
  if (ObtenirGestionnaireRepertoire(g))
    for (UStringView c : KIfsCodesDossiers) {
      UString d;
      g->GetRepertoire(UString(c), d);
      IfsAjouterDossier(r, d);
      // Keeps the configured text even if that folder does not exist: the fallback below answers a
      // missing setting, not a missing folder.
      if (c == u"ANNEEPRECEDENTE") LAnneesPrecedentes = d;
    }
  // Without a configured folder the previous years' bases live in
  // "AnneePrecedente" of the execution context's folder, else of the data
  // folder (as their manager works it out).
  if (LAnneesPrecedentes.empty()) {
    UString LRepli;
    if (IPtr<IContexteExecution> c = GetExtensionTypee<IContexteExecution>())
      LRepli = c->GetRepertoire();
    if (LRepli.empty())
      if (IPtr<IInformationApplication> i = GetInformationApplication())
        LRepli = i->GetRepertoireDonnees();
    if (!LRepli.empty()) IfsAjouterDossier(r, TPath::Make(LRepli, u"AnneePrecedente"));
  }
  if (IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases()) {
    const UString n = l->NomCompletFichierBase(TGestionnaireNetBaseAffichee::KRang);
    // With no base in service the name may be empty; its folder part is then empty too and is
    // ignored.
    IfsAjouterDossier(r, IfsPartieRepertoire(n));
  }
  if (IPtr<IGestionDernieresBasesOuvertes> d = ExtensionGestionDernieresBasesOuvertes())
    for (int32_t i = 0; i < d->GetNbBases(); ++i) {
      UString n;
      d->GetBase(i, n);
      IfsAjouterDossier(r, IfsPartieRepertoire(n));
    }
  return r;
}

// Answers whether a path really lies under one of the folders, whatever its spelling. If
// "/srv/base/l" is a link to "/tmp/f" and "/srv/base" is listed, the default answer is false
// because "/tmp/f" is compared, while ASansDernierLien compares "/srv/base/l" and answers true.
bool EstDansDossiersServeur(const UString& AChemin, const std::vector<std::string>& ADossiers,
                            bool ASansDernierLien) {
  // System calls stop at a null character, so the path judged here would not be the path opened
  // later.
  if (AChemin.empty() || AChemin.find(u'\0') != UString::npos) return false;
  const fs::path p = IfsNatif(AChemin);
  if (!p.is_absolute()) return false;
  std::string r;
  if (ASansDernierLien) {
    const fs::path n = p.filename();
    // The last component is joined back without being resolved, so it must be a true name: ".."
    // would leave the folder after the check.
    if (n.empty() || n == "." || n == "..") return false;
    const std::string d = IfsReel(p.parent_path());
    if (d.empty()) return false;
    r = d == "/" ? "/" + n.string() : d + "/" + n.string();
  } else {
    r = IfsReel(p);
  }
  return !r.empty() && IfsSous(r, ADossiers);
}

// --- The checks, the deletion and the date.

class TServiceInfosFichiersServeurCP : public TServiceInvocable,
                                       public virtual IServiceInfosFichiersServeurCP {
 public:
  TS_CLASSE(TServiceInfosFichiersServeurCP, TServiceInvocable)
  TS_INTERFACES(IServiceInfosFichiersServeurCP)
  explicit TServiceInfosFichiersServeurCP(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}

  void ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier, const UString& AChemin,
                                 TypesExisteCptr& ACptr) override {
    // The qualification is needed: the bare name would find this method again and recurse without
    // end.
    tessaron::ExisteRepertoireOuFichier(AVerifier, AChemin, ACptr);
  }

  void SupprimerFichier(const UString& ANomFichierComplet) override {
    // A bare name is refused, having no folder to judge. The last link is not followed in the
    // check because the deletion concerns the link and not its target.
    if (IfsPartieRepertoire(ANomFichierComplet).empty() ||
        IfsPartieNom(ANomFichierComplet).empty() ||
        !EstDansDossiersServeur(ANomFichierComplet, DossiersServeurAutorises(), true))
      IfsRefuser();
    // Links are not followed here either, so a link to a folder passes this test while a real
    // folder is refused.
    if (IfsEstDossier(IfsNatif(ANomFichierComplet), true)) IfsRefuser();
    // A file that has already gone is no error: the exception needs both a failed deletion and a
    // file still present.
    if (!TFile::Delete(ANomFichierComplet) && TFile::Exists(ANomFichierComplet))
      throw Exception(u"Impossible de supprimer le fichier " + ANomFichierComplet);
  }

  bool DateHeureDerniereModifFichier(const UString& ANomFichierComplet,
                                     TDateTime& ADateHeure) override {
    // A zero date stands for no date; the method then answers false and ADateHeure holds 0.
    ADateHeure = TFile::LastWriteTime(ANomFichierComplet);
    return ADateHeure != 0;
  }

 protected:
  void DeclarerProxies() override {
    IPtr<IInfoServiceInvocable> i = InfoServiceInvocable<IServiceInfosFichiersServeurCP>();
    // These names must match the interface's methods exactly, since the description found is used
    // without a test. The authorisations are set before the proxy that carries the description is
    // registered.
    for (const char16_t* n :
         {u"ExisteRepertoireOuFichier", u"SupprimerFichier", u"DateHeureDerniereModifFichier"})
      i->GetInfoMethodeDeNom(n)->FAutorisationsSpeciales = KAutorisationsInfosFichiersServeur;
    RecenserProxy(
        Nouveau<TProxyGeneriqueServiceInvocable>(i, false, KTypesDeClientInfosFichiersServeur));
  }
};

// --- The full service.

class TServiceInfosFichiersServeur : public TServiceInfosFichiersServeurCP,
                                     public virtual IServiceInfosFichiersServeur {
 public:
  TS_CLASSE(TServiceInfosFichiersServeur, TServiceInfosFichiersServeurCP)
  TS_INTERFACES(IServiceInfosFichiersServeur)
  TServiceInfosFichiersServeur(TListeProxiesServicesInvocables* AListe,
                               IPtr<IInstanciateurBase> AInstanciateur)
      : TServiceInfosFichiersServeurCP(AListe), FInstanciateur(std::move(AInstanciateur)) {}

  void CarteIdentiteBases(const std::vector<UString>& AMasques,
                          const std::vector<UString>& ANomsBase,
                          std::span<const bool> AAvecSousRepertoire, std::vector<UString>& ACartes,
                          std::vector<int32_t>& AIndex, std::vector<UString>& ANoms,
                          std::vector<double>& ADates) override {
    ACartes.clear();
    AIndex.clear();
    ANoms.clear();
    ADates.clear();
    // Computed once for the whole call, since building it resolves every folder on disk.
    const std::vector<std::string> LDossiers = DossiersServeurAutorises();
    TypeListeDouble LDates;
    for (size_t i = 0; i < AMasques.size(); ++i) {
      const UString LNomBase = i < ANomsBase.size() ? ANomsBase[i] : UString();
      // Examines one file and adds to the results only when its card has been read and verified.
      // Each failure is a silent return, so one unreadable file does not stop the scan.
      auto LExaminer = [&](const UString& AFichier, bool AConfine) {
        if (AFichier.empty() || !TFile::Exists(AFichier)) return;
        // A link found in a permitted folder may point elsewhere: such a file is skipped, without
        // refusing the whole request.
        if (AConfine && !EstDansDossiersServeur(AFichier, LDossiers)) return;
        UString LCarte;
        const bool ok =
            IfsEstArchive(AFichier)
                ? LireEtVerifierCarteIdentiteDansArchive(AFichier, u".kiv", LCarte, LNomBase,
                                                         FInstanciateur)
                : LireEtVerifierCarteIdentite(AFichier, LCarte, LNomBase, FInstanciateur);
        if (!ok || LCarte.empty()) return;
        // No return may come between these four additions, or the results would no longer line up.
        ACartes.push_back(LCarte);
        AIndex.push_back(static_cast<int32_t>(i));
        ANoms.push_back(AFichier);
        LDates.Append(TFile::CreationTime(AFichier));
      };
      const UString& LMasque = AMasques[i];
      if (LMasque.empty()) {
        if (IPtr<IGestionDernieresBasesOuvertes> d = ExtensionGestionDernieresBasesOuvertes())
          for (int32_t k = 0; k < d->GetNbBases(); ++k) {
            UString n;
            d->GetBase(k, n);
            // Not confined: these names come from the server's own list and not from the caller.
            LExaminer(n, false);
          }
        continue;
      }
      const UString LRepertoire = IfsPartieRepertoire(LMasque);
      // A mask without a folder or with a missing one yields nothing and the next mask is tried,
      // whereas a folder outside the permitted ones ends the whole call by an exception.
      if (LRepertoire.empty() || !TDirectory::Exists(LRepertoire)) continue;
      if (!EstDansDossiersServeur(LRepertoire, LDossiers)) IfsRefuser();
      UString LFiltre = IfsPartieNom(LMasque);
      // A mask that is only a folder, such as "/srv/base/", leaves an empty filter, replaced here
      // by one for files in general.
      if (LFiltre.empty()) LFiltre = u"*.*";
      auto LScanner = [&](const UString& ADossier) {
        std::vector<UString> LFichiers;
        TDirectory::ListerFichiers(ADossier, LFiltre, LFichiers);
        for (const UString& f : LFichiers) {
          const UString LComplet = TPath::Make(ADossier, f);
          if (IfsEstDossier(IfsNatif(LComplet))) continue;
          LExaminer(LComplet, true);
        }
      };
      // With the flag, only the direct sub-folders are scanned: neither the files of the folder
      // itself nor deeper levels are looked at.
      if (i < AAvecSousRepertoire.size() && AAvecSousRepertoire[i]) {
        const fs::path LNatif = IfsNatif(LRepertoire);
        for (const std::string& n : IfsSousDossiers(LNatif)) {
          const UString s = DepuisUtf8((LNatif / n).string());
          // Checked again one by one, because a sub-folder may be a link that leads out of the
          // permitted folders.
          if (EstDansDossiersServeur(s, LDossiers)) LScanner(s);
        }
      } else {
        LScanner(LRepertoire);
      }
    }
    // The dates are handed over only here; if a refusal interrupts the loop, ADates stays empty
    // although the other results may already have entries.
    ADates = LDates.Items();
  }

  void NomExecutable(UString& AParamStr0) override {
    std::string LChemin;
    // On Linux this link gives the path of the running program, whatever argument it was started
    // with. An unreadable link gives an empty name.
    AParamStr0 =
        SystemeFichiers().LireLien("/proc/self/exe", LChemin) ? DepuisUtf8(LChemin) : UString();
  }

  void ChangerBaseServeurEnService(const UString& ACharger, const UString& AEnregistrerSous,
                                   uint8_t AFaireAvant) override {
    IPtr<IPilotageServeur> p = IfsPilote();
    // A missing pilot and a pilot that declines give the caller the same refusal.
    if (!p || !p->ChangerDeBase(ACharger, AEnregistrerSous, AFaireAvant)) IfsRefuser();
  }

  void CreerEtChargerBaseVideServeurEnService(
      const UString& AEnregistrerSous, const TypeGrilleNouvelleBaseTransmise& AGrille) override {
    IPtr<IPilotageServeur> p = IfsPilote();
    // The pilot works with the model's grid, so the wire form is converted first.
    if (!p || !p->CreerBase(AEnregistrerSous, GrilleRecue(AGrille))) IfsRefuser();
  }

  void NomCompletBaseEnMemoire(UString& ANom) override {
    // Unlike the card below, the name is asked for without testing here that the base is loaded.
    ANom = NomCompletFichierBaseDeRang(TGestionnaireNetBaseAffichee::KRang);
  }

  void CarteIdentiteBaseEnMemoire(UString& ACarte) override {
    ACarte.clear();
    UString LNom;
    // With no loaded base the card stays empty, which is the caller's only sign of it. The name
    // put in the card is the file's, without folder or extension: "/srv/Lycee.kiv" gives "Lycee".
    if (TBaseXiSco* b = IfsBaseChargee(&LNom)) {
      TCarteIdentiteBaseSco LCarte;
      LCarte.ConstruireXml(b, ENC_UTF8, ACarte, false,
                           TPath::ChangeFileExt(TPath::ExtractFileName(LNom), u""));
    }
  }

  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(
      const TypeFichiersAnnexesArchives& AFichiers) override {
    // Starts from the caller's set and only takes kinds away, so a kind that was not asked for
    // never appears in the answer. Without a loaded base the set comes back unchanged.
    TypeFichiersAnnexesArchives r = AFichiers;
    TBaseXiSco* b = IfsBaseChargee();
    if (!b) return r;
    try {
      // Joined documents are dropped only if the three tables are empty and no assignment has a
      // correction file. The walk through the assignments comes last, so it is avoided as soon as
      // one table has an article.
      if (r.Contient(FAA_DocumentsJoints) && b->XiDocJointEleve()->NbArticles() == 0 &&
          b->XiDocJointEtablissement()->NbArticles() == 0 &&
          b->XiDocumentJoint()->NbArticles() == 0 && !DevoirAvecCorrige(b))
        r.Exclure(FAA_DocumentsJoints);
      if (r.Contient(FAA_QCM) && b->XiQCM()->NbArticles() == 0) r.Exclure(FAA_QCM);
    } catch (const std::exception&) {
      // The set as it stands.
    }
    return r;
  }

  void ArchiverManuellement() override {
    // Without a pilot nothing happens and nothing is raised, unlike the two changes of base above.
    if (IPtr<IPilotageServeur> p = IfsPilote()) p->ArchiverManuellement();
  }

 protected:
  // Replaces the parent's declaration, so this service registers one proxy, for the wider
  // interface, and not two.
  void DeclarerProxies() override {
    IPtr<IInfoServiceInvocable> i = InfoServiceInvocable<IServiceInfosFichiersServeur>();
    for (int32_t k = 0; k < i->GetNombreMethodes(); ++k) {
      TInfoMethodeServiceInvocable* m = i->GetInfoMethodeDIndice(k);
      // The choice rests on the methods' rank in the interface: inserting or moving one there
      // changes which methods receive the special authorisation, so this test has to be looked at
      // again at that time.
      if (k >= 3 && m->FNom != u"DateHeureDerniereModifFichier")
        m->FAutorisationsSpeciales = KAutorisationsInfosFichiersServeur;
    }
    RecenserProxy(
        Nouveau<TProxyGeneriqueServiceInvocable>(i, false, KTypesDeClientInfosFichiersServeur));
  }

 private:
  // Stops at the first assignment that has a correction file; a number of 0 means none.
  static bool DevoirAvecCorrige(TBaseXiSco* ABase) {
    TXiDevoir* t = ABase->XiDevoir();
    auto p = t->DebutParcours();
    const TypeDevoir* d = nullptr;
    while (t->ParcoursSuivant(p, d))
      if (d->NumeroFichierExterneCorrige != 0) return true;
    return false;
  }

  // Handed to each card reading; shared by all the calls of the service.
  IPtr<IInstanciateurBase> FInstanciateur;
};

IPtr<IServiceInfosFichiersServeurCP> CreerServiceInfosFichiersServeurCP(
    TListeProxiesServicesInvocables* AListe) {
  return Nouveau<TServiceInfosFichiersServeurCP>(AListe);
}

IPtr<IServiceInfosFichiersServeur> CreerServiceInfosFichiersServeur(
    TListeProxiesServicesInvocables* AListe, IPtr<IInstanciateurBase> AInstanciateur) {
  // The returned pointer is a second owner, beside the proxy on the list.
  return Nouveau<TServiceInfosFichiersServeur>(AListe, std::move(AInstanciateur));
}

// --- The grid on the wire.

TypeGrilleNouvelleBaseTransmise GrilleTransmise(const TypeParametresGrilleNouvelleBase& AGrille) {
  TypeGrilleNouvelleBaseTransmise r;
  // One bit per day, the day at index j on bit j: days 0 and 2 open give 1 | 4 = 5. The byte has
  // room for eight days.
  for (size_t j = 0; j < AGrille.JoursOuvres.size(); ++j)
    if (AGrille.JoursOuvres[j]) r.JoursOuvres |= static_cast<uint8_t>(1u << j);
  r.PremierJourSemaine = AGrille.PremierJourSemaine;
  r.PlacesParSequence = AGrille.PlacesParSequence;
  r.SequencesParJour = AGrille.SequencesParJour;
  r.DureeSequence = AGrille.DureeSequence;
  return r;
}

TypeParametresGrilleNouvelleBase GrilleRecue(const TypeGrilleNouvelleBaseTransmise& AGrille) {
  TypeParametresGrilleNouvelleBase r;
  // Reverse of GrilleTransmise: 5 opens days 0 and 2 again. Bits beyond the size of the array are
  // ignored. A field added to the grid must be copied in both functions, or it is lost on the way.
  for (size_t j = 0; j < r.JoursOuvres.size(); ++j)
    r.JoursOuvres[j] = (AGrille.JoursOuvres >> j) & 1u;
  r.PremierJourSemaine = AGrille.PremierJourSemaine;
  r.PlacesParSequence = AGrille.PlacesParSequence;
  r.SequencesParJour = AGrille.SequencesParJour;
  r.DureeSequence = AGrille.DureeSequence;
  return r;
}

}  // namespace tessaron
