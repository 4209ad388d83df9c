namespace velmio {}
