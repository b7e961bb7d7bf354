// Stored forms of the orientation opinions (with their initial records) and
// the grants.
#include <cstdint>

#include "database/BaseXi.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/life/FormesScoAbsencesConvocations.h"
#include "school/interfaces/life/ServiceSco_AvisOrientation.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

// Converts opinions and grants between their memory records and stored layouts, and seeds the
// opinion table with six labelled records. The two forms add no step of their own, so the generic
// form does all the copying from the described fields. Each declaration ties a table name to its
// class, form and starting versions; the opinion one also carries a creator that builds the
// seeding object for a given base. Both declarations are function-local statics, built on the
// first call and returned by reference.
TS_RESOURCESTRING(RS_AvisTresFavorable, u"Très favorable");
TS_RESOURCESTRING(RS_AvisFavorable, u"Favorable");
TS_RESOURCESTRING(RS_AvisDoitFaireSesPreuves, u"Doit faire ses preuves");
TS_RESOURCESTRING(RS_AvisReserve, u"Réservé");
TS_RESOURCESTRING(RS_AvisTresReserve, u"Très réservé");
TS_RESOURCESTRING(RS_AvisDefavorable, u"Défavorable");

// --- AVISORIENTATION, BOURSE.

namespace {

struct TypeNetAvisOrientation {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetAvisOrientation, (Ident, Libelle))

class TNetAvisOrientation : public TNetXiScoType<TypeAvisOrientation, TypeNetAvisOrientation> {
 public:
  TS_CLASSE(TNetAvisOrientation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The six opinions, each looked up by its label and created when missing,
// whatever the table held before.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // The parameter is ignored, so the pass is the same whatever is given. Labels are compared whole
  // with the loaded resource text: an opinion whose label was edited no longer matches and is
  // created again beside it.
  void CompleterTableVide(int32_t) override {
    TXiAvisOrientation* t = FBaseXiSco->XiAvisOrientation();
    if (!t) return;
    IPtr<IServiceAvisOrientation> s = ServiceRecense<IServiceAvisOrientation>(FBaseXiSco);
    int64_t LCle = 0;
    for (const TChaineRessource* c :
         {&RS_AvisTresFavorable, &RS_AvisFavorable, &RS_AvisDoitFaireSesPreuves, &RS_AvisReserve,
          &RS_AvisTresReserve, &RS_AvisDefavorable}) {
      ++LCle;
      const UString LLibelle = Charger(*c);
      bool LTrouve = false;
      // Ranks run from 1 to NbArticles inclusive, and NumeroDeRang turns a rank into the record
      // number that Article takes. The loop stops at the first match.
      for (int32_t i = 1; i <= t->NbArticles() && !LTrouve; ++i)
        LTrouve = t->Article(t->NumeroDeRang(i)).Libelle == LLibelle;
      if (LTrouve) continue;
      // Each opinion has its own try, so a failure on the third is traced under key 3 and the last
      // three are still attempted. LCle counts skipped labels too, which keeps the key equal to
      // the position in the list.
      try {
        // With a service the creation goes through it, and the number it returns in n is not used.
        // Without one, the record starts from the table's defaults and only the label is set.
        if (s) {
          uint32_t n = 0;
          s->Creer(LLibelle, n);
        } else {
          TypeAvisOrientation r;
          t->ValeursParDefaut(r);
          r.Libelle = LLibelle;
          t->CreerArticle(r);
        }
      } catch (...) {
        TracerEchecArticleInitial(t, LCle, MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

struct TypeNetBourse {
  uint32_t Ident = 0;
  UString Code;
  UString LibelleCourt;
  UString LibelleLong;
  bool BourseNationale = false;
};
TS_DECRIRE_RECORD(TypeNetBourse, (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))

class TNetBourse : public TNetXiScoType<TypeBourse, TypeNetBourse> {
 public:
  TS_CLASSE(TNetBourse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

const TDeclarationTableStockee& DeclarationAvisOrientation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"AVISORIENTATION";
    r.ClasseTable = &TXiAvisOrientation::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAvisOrientation>;
    r.Depuis = {TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0},
                TypeVersion()};
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxAvisOrientation>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationBourse() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"BOURSE";
    r.ClasseTable = &TXiBourse::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetBourse>;
    // All four entries start at the same version, unlike the opinions, whose entries differ.
    const TypeVersion v{24, 0, 0, 0};
    r.Depuis = {v, v, v, v};
    return r;
  }();
  return d;
}

}  // namespace tessaron
