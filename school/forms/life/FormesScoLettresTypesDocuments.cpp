// The predefined letter templates and their documents. Documents are files
// of two kinds: 2, the base's letter documents, and 11, the templates
// delivered with the program. Every name joined to a kind's folder goes
// through the checked join (TPath::CheminVerifie), which also finds a
// delivered file whatever the case of its name.
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/life/FormesScoLettresModelesInternes.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_LettreTypeCP.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneDocuments.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

// Finds, repairs or creates the predefined letter templates of the running product, then records
// them as predefined in the template table. For each row the manager looks for an existing
// template by origin, then by label, recipient and product, then by document file. When creation
// is allowed it also corrects origins, labels and documents through the base's services. The
// services and the product are shared by all the steps, so the services are fetched before the
// first row. Failures are mostly confined to one step and traced, so one bad template does not
// stop the others.
TS_RESOURCESTRING(RS_ModeleSansDocumentGarde,
                  u"Modèle de lettre \"%s\" sans document : gardé sous ce libellé");

namespace lettres_types_initiales {

// Rows are built by position: Cible and Destinataire have the same type, so swapping them would
// compile and address letters to the wrong kind of person.
struct TLettreTypePredefinie {
  TypeOrigineCreationLettreType Origine;
  const char16_t* Libelle;
  const char16_t* Fichier;
  TypeOptionsVisibiliteMessage Visibilite;
  TypeProduitCorvalis Produit;
  TypeCategorieMessage Categorie;
  TypeGenreIndividu Cible;
  TypeGenreIndividu Destinataire;
};

// The table unit's lists, each row with its products: the first nine rows
// for PCV_KIV and PCV_MALVERO, the others for PCV_MALVERO.
const std::vector<TLettreTypePredefinie>& LettresTypes() {
  // Built once, on the first call, and shared afterwards. The common rows must be appended first,
  // because the manager takes the leading rows for PCV_KIV.
  static const std::vector<TLettreTypePredefinie> v = [] {
    std::vector<TLettreTypePredefinie> r;
    const auto Ajouter = [&](std::span<const ::tessaron::TLettreTypePredefinie> ALignes,
                             TypeProduitCorvalis AProduit) {
      for (const auto& l : ALignes)
        r.push_back({l.Origine, l.Libelle, l.Fichier, l.Options, AProduit, l.Categorie, l.Cible,
                     l.Destinataire});
    };
    Ajouter(LettresTypesPredefiniesCommunes(), PCV_KIV);
    Ajouter(LettresTypesPredefiniesMalvero(), PCV_MALVERO);
    return r;
  }();
  return v;
}

constexpr uint32_t KGenreDocumentsBase = 2;
constexpr uint32_t KGenreModelesLivres = 11;

// Runs AEtape; a failure is traced and swallowed.
template <class F>
void SansEchec(const TCustomXi* t, int64_t ACle, F AEtape) {
  // Work done before the exception remains. Results that AEtape sets through captured variables
  // keep their earlier value, which is how a failed creation leaves its number at 0.
  try {
    AEtape();
  } catch (...) {
    TracerEchecArticleInitial(t, ACle, MessageDe(std::current_exception(), u"?"));
  }
}

// An empty result counts as success; an error and a cancellation both count as failure.
bool Echoue(const IPtr<IResultat>& r) {
  return r && (r->EstErreur() || r->EstAnnulation());
}

TDateTime Maintenant() {
  return chemins::VersDateTimeLocal(InstantMural());
}

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TGestionnaireArticlesInitiauxLettreType(TBaseXi* ABaseXi, TypeProduitCorvalis AProduit)
      : TGestionnaireArticlesInitiauxNebrix(ABaseXi), FProduit(AProduit) {}

  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    if (!t) return;
    // Done before the product test, so for any other product the list of predefined templates ends
    // up empty rather than out of date.
    t->ViderPredefinis();
    if (FProduit != PCV_KIV && FProduit != PCV_MALVERO) return;
    FModeles = ServiceRecense<IServiceLettreType>(FBaseXiSco);
    // The school interface carries the shared operations; a CP service alone
    // registers the shared one.
    FModelesCP = FModeles ? IPtr<IServiceLettreTypeCP>(FModeles)
                          : ServiceRecense<IServiceLettreTypeCP>(FBaseXiSco);
    FFichiers = ServiceRecense<IServiceFichierExterneDocuments>(FBaseXiSco);
    // The 9 must match the number of common rows: with more, some would be skipped for PCV_KIV;
    // with fewer, the loop would go on into the other rows.
    const size_t LNombre = FProduit == PCV_MALVERO ? LettresTypes().size() : 9;
    for (size_t i = 0; i < LNombre; ++i) {
      uint32_t n = 0;
      // If the step throws, n is still 0 and the row is not recorded. In search-only mode an
      // existing template is still recorded, but nothing is created or changed.
      SansEchec(t, LettresTypes()[i].Origine,
                [&] { n = TrouverOuCreer(LettresTypes()[i], !ARechercheSeule); });
      if (n != 0 && t->ArticleExiste(n)) t->AjouterPredefini(n);
    }
  }

 private:
  using TCondition = std::function<bool(const TypeLettreType&)>;
  // Walks the ranks from 1 and returns the number of the first match, skipping unreadable
  // articles. 0 means no match, so callers test it before reading. Each call scans the whole
  // table.
  uint32_t Chercher(const TCondition& c) const {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    TypeLettreType r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && c(r)) return n;
    }
    return 0;
  }
  // All three parts must be equal, and the products as a whole set: a template for both products
  // does not match a search for one of them.
  uint32_t ChercherCle(const UString& L, TypeGenreIndividu D, const TypeProduitsMessage& P) const {
    return Chercher([&](const TypeLettreType& r) {
      return r.Libelle == L && r.GenreDestinataire == D && r.ProduitsUtilisateurs == P;
    });
  }
  // The first "L_n" (n = 1, 2 ...) that no template holds with (D, P).
  UString LibelleLibre(const UString& L, TypeGenreIndividu D, const TypeProduitsMessage& P,
                       int& n) const {
    // If "Avis_1" is taken and "Avis_2" is not, it returns "Avis_2" and leaves n at 2. The loop
    // has no upper bound.
    for (;; ++n) {
      UString c = L + u"_" + UString(Format(u"%d", {n}));
      if (ChercherCle(c, D, P) == 0) return c;
    }
  }
  TXiFichierExterne* Fichiers() const { return FBaseXiSco->XiFichierExterne(); }
  // The document ANom of kind AGenre, or none (missing, refused or unreadable).
  std::unique_ptr<TFluxSerialisable> Charger(uint32_t AGenre, const UString& ANom) const {
    try {
      const UString LRacine = Fichiers() ? Fichiers()->GetRepertoireRacineGenre(AGenre) : UString();
      if (LRacine.empty()) return nullptr;
      std::string v;
      if (!LireFichierEntier(VersUtf8(TPath::CheminVerifie(LRacine, ANom)), v)) return nullptr;
      auto s = std::make_unique<TFluxSerialisable>();
      // An empty file gives an empty stream, not null: callers read null as "no document", which
      // is a different case. The seek puts the stream back at its start for whoever reads it next.
      if (!v.empty()) s->Write(v.data(), static_cast<int64_t>(v.size()));
      s->Seek(0, soBeginning);
      return s;
    } catch (...) {
      return nullptr;
    }
  }
  uint32_t Creer(const TLettreTypePredefinie& p, TFluxSerialisable* AContenu) {
    uint32_t n = 0;
    // The shared service alone can modify templates but not create them here, so 0 is returned.
    if (!FModeles) return 0;
    const TFluxSerialisable* c = AContenu;
    FModeles->Creer(p.Fichier, c, p.Origine, p.Libelle, p.Categorie, 0, 0, Maintenant(),
                    p.Destinataire, p.Cible, true, TypeProduitsMessage{p.Produit}, p.Visibilite, n);
    return n;
  }
  // The document of a blocking template renamed to ALibelle: its file takes
  // the template file name of that label; a file already holding that name is
  // moved aside first. A template without document keeps its new label and
  // is reported (it is never deleted: its user may still need it).
  void RenommerDocument(uint32_t ABloquant, const UString& ALibelle, TypeGenreIndividu D) {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    TypeLettreType r;
    if (!t->Lire(ABloquant, r) || !Fichiers()) return;
    std::unique_ptr<TFluxSerialisable> LContenu;
    // The contents are loaded before any file is renamed, and written back at the end under the
    // new name.
    try {
      if (Fichiers()->ArticleExiste(r.NumeroFichierExterne))
        LContenu = Fichiers()->ChargerFichier(r.NumeroFichierExterne);
    } catch (...) {
      LContenu = nullptr;
    }
    if (!LContenu) {
      TracerEchecArticleInitial(t, r.OrigineCreation,
                                Format(RS_ModeleSansDocumentGarde, {ALibelle}));
      return;
    }
    const UString N = NomFichierModeleLettre(FProduit, D, ALibelle);
    TypeFichierExterne x;
    Fichiers()->Lire(r.NumeroFichierExterne, x);
    // Nothing to move when the file already bears the right name, and nothing can be renamed
    // without the document service.
    if (x.CheminRelatif == N || !FFichiers) return;
    const UString LRacine = Fichiers()->GetRepertoireRacineGenre(KGenreDocumentsBase);
    // Tries the file names of "label_1", "label_2" and so on until one is free. The table is
    // always checked; the disk is checked only when the file to be moved has no record, as the
    // rename then acts directly on the folder.
    auto Libre = [&](bool APhysique) {
      for (int m = 1;; ++m) {
        const UString c =
            NomFichierModeleLettre(FProduit, D, ALibelle + u"_" + UString(Format(u"%d", {m})));
        if (Fichiers()->TrouverFichier(KGenreDocumentsBase, c) != 0) continue;
        if (APhysique && TPath::Exists(TPath::CheminVerifie(LRacine, c))) continue;
        return c;
      }
    };
    // A recorded occupant is renamed through the service, so that its record follows the file. A
    // file known only to the disk is renamed directly. Either way N must be free before the
    // document takes it.
    if (const uint32_t LOccupant = Fichiers()->TrouverFichier(KGenreDocumentsBase, N)) {
      FFichiers->ModifierNomFichier(LOccupant, Libre(false), true);
    } else if (!LRacine.empty() && TPath::Exists(TPath::CheminVerifie(LRacine, N))) {
      const std::string LSource = VersUtf8(TPath::CheminVerifie(LRacine, N));
      const std::string LCible = VersUtf8(TPath::CheminVerifie(LRacine, Libre(true)));
      if (SystemeFichiers().Renommer(LSource, LCible) != 0)
        throw std::filesystem::filesystem_error("cannot rename", LSource, LCible,
                                                std::error_code(errno, std::generic_category()));
    }
    FFichiers->ModifierNomFichier(r.NumeroFichierExterne, N, true);
    LContenu->Seek(0, soBeginning);
    const TFluxSerialisable* c = LContenu.get();
    FFichiers->ModifierEnregistrement(r.NumeroFichierExterne, c);
  }

  uint32_t TrouverOuCreer(const TLettreTypePredefinie& p, bool ACreation) {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    const UString L = p.Libelle;
    const TypeGenreIndividu D = p.Destinataire;
    const TypeProduitsMessage P{p.Produit};
    // The origin is tried first because it survives a change of label or file name by the user.
    uint32_t LCandidat =
        Chercher([&](const TypeLettreType& r) { return r.OrigineCreation == p.Origine; });
    TypeLettreType r;
    // Only when creation is allowed: a plain search returns the template as it stands, even with
    // the wrong recipient.
    if (LCandidat != 0 && t->Lire(LCandidat, r) && ACreation &&
        r.GenreDestinataire != GenreIndividuDeOrigineCreationLettreType(p.Origine)) {
      // A predefined template for the wrong kind of person: it becomes the
      // user's, and a new one is made.
      if (FModelesCP)
        SansEchec(t, p.Origine,
                  [&] { FModelesCP->ModifierOrigineCreation(LCandidat, OCLT_Utilisateur); });
      // Another template may hold the label, recipient and product that the new one needs. It is
      // renamed, for example from "Avis" to "Avis_1", and its document follows only if the label
      // change succeeded.
      if (const uint32_t LBloquant = ChercherCle(L, D, P); LBloquant != 0 && FModelesCP) {
        int n = 1;
        const UString LNouveau = LibelleLibre(L, D, P, n);
        SansEchec(t, p.Origine, [&] {
          if (!Echoue(FModelesCP->ModifierLibelle(LBloquant, LNouveau)))
            RenommerDocument(LBloquant, LNouveau, D);
        });
      }
      // Uses only the delivered document, not the base's copy. Without it no template is made and
      // 0 is returned.
      std::unique_ptr<TFluxSerialisable> LContenu = Charger(KGenreModelesLivres, p.Fichier);
      uint32_t LCree = 0;
      if (LContenu) SansEchec(t, p.Origine, [&] { LCree = Creer(p, LContenu.get()); });
      return LCree;
    }
    if (LCandidat == 0) {
      LCandidat = ChercherCle(L, D, P);
      // Claims the template for this origin, so that the next run finds it by the first search.
      if (LCandidat != 0 && ACreation && FModelesCP)
        SansEchec(t, p.Origine, [&] { FModelesCP->ModifierOrigineCreation(LCandidat, p.Origine); });
    }
    // Last resort: a template whose label and origin have both changed can still be recognised by
    // its document.
    if (LCandidat == 0 && Fichiers()) {
      if (const uint32_t f = Fichiers()->TrouverFichier(KGenreDocumentsBase, p.Fichier))
        LCandidat = Chercher([&](const TypeLettreType& x) { return x.NumeroFichierExterne == f; });
    }
    if (LCandidat != 0 && ACreation && FModelesCP && t->Lire(LCandidat, r) && r.Libelle != L) {
      SansEchec(t, p.Origine, [&] {
        if (!Echoue(FModelesCP->ModifierLibelle(LCandidat, L))) return;
        // The label is held: free it for a later run.
        uint32_t LTenant = ChercherCle(L, D, P);
        // The holder tries "L_1", "L_2" up to "L_999" and stops at the first accepted label. The
        // candidate keeps its own label for this run.
        for (int n = 1; LTenant != 0 && n < 1000; ++n) {
          const UString c = L + u"_" + UString(Format(u"%d", {n}));
          if (!Echoue(FModelesCP->ModifierLibelle(LTenant, c))) break;
        }
      });
    }
    // Documents are restored only for base kind 0. The base's copy is preferred, so a document
    // adapted there wins over the delivered one.
    if (ACreation && FBaseXiSco->GenreBase() == 0) {
      std::unique_ptr<TFluxSerialisable> LContenu = Charger(KGenreDocumentsBase, p.Fichier);
      if (!LContenu) LContenu = Charger(KGenreModelesLivres, p.Fichier);
      if (LContenu) {
        if (LCandidat == 0) {
          SansEchec(t, p.Origine, [&] { LCandidat = Creer(p, LContenu.get()); });
        } else if (t->Lire(LCandidat, r) && Fichiers()) {
          SansEchec(t, p.Origine, [&] {
            TypeFichierExterne x;
            // When the file name differs from the predefined one, the name is corrected and the
            // contents are then stored under it.
            if (FFichiers && Fichiers()->Lire(r.NumeroFichierExterne, x) &&
                x.CheminRelatif != p.Fichier) {
              FFichiers->ModifierNomFichier(r.NumeroFichierExterne, p.Fichier, false);
              const TFluxSerialisable* c = LContenu.get();
              FFichiers->ModifierEnregistrement(r.NumeroFichierExterne, c);
            }
            if (FModelesCP && (!Fichiers()->FichierPhysiqueExiste(r.NumeroFichierExterne) ||
                               !Fichiers()->FichierSynchronise(r.NumeroFichierExterne))) {
              // The previous step may have read the stream to its end; without this seek the
              // document could be stored empty.
              LContenu->Seek(0, soBeginning);
              const TFluxSerialisable* c = LContenu.get();
              FModelesCP->ModifierEnregistrementStreamFichier(LCandidat, c);
            }
          });
        }
      }
    }
    return LCandidat;
  }

  // Fixed at construction, while the three services are fetched again by each
  // CreerArticlesInitiaux and may be empty.
  TypeProduitCorvalis FProduit;
  IPtr<IServiceLettreType> FModeles;
  IPtr<IServiceLettreTypeCP> FModelesCP;
  IPtr<IServiceFichierExterneDocuments> FFichiers;
};

}  // namespace lettres_types_initiales

UString NomFichierModeleLettre(TypeProduitCorvalis AProduit, TypeGenreIndividu ADestinataire,
                               const UString& ALibelle) {
  return TXiLettreType::NomFichierModele(ALibelle, ADestinataire, AProduit);
}

// Returns a modifiable reference, PCV_KIV by default. The application must assign its product
// before a manager is created, since the manager copies the value and ignores later changes.
TypeProduitCorvalis& ProduitApplicationLettresTypes() {
  static TypeProduitCorvalis p = PCV_KIV;
  return p;
}

IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireLettreType(TBaseXi* b) {
  return Nouveau<lettres_types_initiales::TGestionnaireArticlesInitiauxLettreType>(
      b, ProduitApplicationLettresTypes());
}

}  // namespace tessaron
